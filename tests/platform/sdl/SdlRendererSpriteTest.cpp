#include <gtest/gtest.h>

#include "OffscreenFixture.h"

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kYellow{255, 255, 0, 255};

class SpriteTest : public OffscreenTest {};

struct StretchCase {
  const char* sprite;
  PixelRect rect;
  Rgba left, right;
  int blend;  // pixels each side of the middle where the halves may mix
};

// Each picture must cover its rect exactly: every corner pixel inside, the
// pixel beyond each edge untouched, and the picture's own halves meeting in
// the middle of the rect (a picture that kept its aspect ratio would not).
TEST_F(SpriteTest, StretchesToExactlyItsRect) {
  const StretchCase cases[] = {
      {"halves", {20, 30, 600, 90}, kRed, kBlue, 1},    // 2:1 picture drawn 6.7:1
      {"halves", {40, 20, 50, 200}, kRed, kBlue, 1},    // ... and 1:4
      {"halves", {300, 100, 100, 50}, kRed, kBlue, 1},  // at its own size
      // A 20 px PNG is scaled with filtering: one of its pixels spans 30 px.
      {"blocks", {20, 30, 600, 90}, kGreen, kYellow, 31},
      {"blocks", {40, 20, 50, 200}, kGreen, kYellow, 3},
  };
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.rect.w) + "x" + std::to_string(c.rect.h));
    Begin();
    renderer->DrawSprite(Sprite(c.sprite, c.rect));
    const Picture shot = Shot();
    const int x0 = static_cast<int>(c.rect.x), y0 = static_cast<int>(c.rect.y);
    const int x1 = x0 + static_cast<int>(c.rect.w) - 1, y1 = y0 + static_cast<int>(c.rect.h) - 1;
    const int mid = x0 + static_cast<int>(c.rect.w) / 2;
    EXPECT_TRUE(Near(shot.At(x0, y0), c.left));
    EXPECT_TRUE(Near(shot.At(x0, y1), c.left));
    EXPECT_TRUE(Near(shot.At(x1, y0), c.right));
    EXPECT_TRUE(Near(shot.At(x1, y1), c.right));
    EXPECT_TRUE(Near(shot.At(mid - 1 - c.blend, (y0 + y1) / 2), c.left));
    EXPECT_TRUE(Near(shot.At(mid + c.blend, (y0 + y1) / 2), c.right));
    for (auto [x, y] : {std::pair{x0 - 1, y0}, {x1 + 1, y1}, {x0, y0 - 1}, {x1, y1 + 1}}) {
      EXPECT_EQ(shot.At(x, y), kClearRgba) << "at " << x << ", " << y;
    }
  }
}

// Stretched pictures are drawn from their shapes at the final size, so
// edges stay sharp on both axes: a 1-unit stripe of a 100x50 picture drawn
// 600x90 is exactly 6 columns wide with nothing blurred either side (a
// raster scaled up from the aspect-kept 180x90 would smear it).
TEST_F(SpriteTest, StretchedPicturesStaySharp) {
  assets.WriteSvg("stripes", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
    <rect width="100" height="50" fill="#000000"/>
    <rect x="50" y="0" width="1" height="50" fill="#ffffff"/>
    <rect x="0" y="20" width="100" height="10" fill="#ffffff"/>
  </svg>)");
  Begin();
  renderer->DrawSprite(Sprite("stripes", {20, 30, 600, 90}));
  const Picture shot = Shot();
  const Rgba white{255, 255, 255, 255}, black{0, 0, 0, 255};
  for (int x = 320; x < 326; ++x) EXPECT_TRUE(Near(shot.At(x, 40), white)) << "column " << x;
  EXPECT_TRUE(Near(shot.At(319, 40), black));
  EXPECT_TRUE(Near(shot.At(326, 40), black));
  for (int y = 66; y < 84; ++y) EXPECT_TRUE(Near(shot.At(100, y), white)) << "row " << y;
  EXPECT_TRUE(Near(shot.At(100, 65), black));
  EXPECT_TRUE(Near(shot.At(100, 84), black));
}

// The SVG is rasterised at the drawn size, not scaled afterwards: across a
// 600 px wide rect the gradient rises smoothly with no steps from scaling.
TEST_F(SpriteTest, GradientStretchesSmoothlyAcrossTheRect) {
  Begin();
  renderer->DrawSprite(Sprite("gradient", {20, 30, 600, 90}));
  const Picture shot = Shot();
  EXPECT_LE(shot.At(21, 75).r, 10);
  EXPECT_GE(shot.At(618, 75).r, 245);
  EXPECT_TRUE(Near(shot.At(320, 75), {128, 128, 128, 255}, 6));
  int previous = -1, biggestStep = 0;
  for (int x = 20; x < 620; ++x) {
    const int v = shot.At(x, 75).r;
    EXPECT_GE(v, previous) << "the gradient falls at x = " << x;
    if (previous >= 0) biggestStep = std::max(biggestStep, v - previous);
    previous = v;
  }
  EXPECT_LE(biggestStep, 3);
}

struct TintCase {
  Color tint;
  Color clear;
};

// The picture is multiplied by the colour and blended over what is below by
// the colour's alpha: out = picture * tint * a + below * (1 - a).
TEST_F(SpriteTest, TintMultipliesAndAlphaBlends) {
  const TintCase cases[] = {
      {{1, 1, 1, 1}, {0, 0, 0, 1}},
      {{1, 0, 0, 1}, {0, 0, 0, 1}},
      {{0.5f, 0.25f, 1, 1}, {0, 0, 0, 1}},
      {{1, 1, 1, 0.5f}, {0.2f, 0.4f, 0.6f, 1}},
      {{0, 1, 0, 0.25f}, {1, 0, 1, 1}},
      {{1, 1, 1, 0}, {0.3f, 0.3f, 0.3f, 1}},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tint " << c.tint.r << "," << c.tint.g << "," << c.tint.b << "," << c.tint.a);
    Begin(c.clear);
    renderer->DrawSprite(Sprite("white", {100, 100, 100, 50}, c.tint));
    const Picture shot = Shot();
    auto expect = [&](float t, float below) {
      return static_cast<int>(std::lround(255.0f * (t * c.tint.a + below * (1.0f - c.tint.a))));
    };
    EXPECT_TRUE(Near(shot.At(150, 125), {expect(c.tint.r, c.clear.r), expect(c.tint.g, c.clear.g),
                                         expect(c.tint.b, c.clear.b), 255}, 3));
  }
}

TEST_F(SpriteTest, SpriteSizeComesFromTheFileItself) {
  assets.WriteSvg("viewbox", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"><rect width="64" height="32"/></svg>)");
  assets.WriteSvg("points", R"(<svg xmlns="http://www.w3.org/2000/svg" width="72pt" height="36pt" viewBox="0 0 10 5"/>)");
  struct Case {
    const char* sprite;
    std::optional<glm::vec2> size;
  };
  const Case cases[] = {
      {"halves", glm::vec2(100, 50)}, {"viewbox", glm::vec2(64, 32)}, {"points", glm::vec2(96, 48)},
      {"blocks", glm::vec2(20, 10)},  {"nothing-here", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const std::optional<glm::vec2> size = renderer->SpriteSize(c.sprite);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_FLOAT_EQ(size->x, c.size->x);
      EXPECT_FLOAT_EQ(size->y, c.size->y);
    }
  }
}

// The save slots' pictures come from a folder of the player's: it must stay
// mounted when the frame changes size (the headless window turning to the
// arcade's portrait) and the picture caches are made anew.
TEST_F(SpriteTest, MountedPicturesStayMountedWhenTheFrameChangesSize) {
  renderer->MountPictures("mounted", assets.dir() / "pictures");
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as made");
    renderer->BeginFrame(turned ? kHeight : kWidth, turned ? kWidth : kHeight, kClear);
    renderer->DrawSprite(Sprite("mounted/blocks", {10, 10, 100, 50}));
    EXPECT_EQ(Shot().At(20, 30), kGreen);
  }
}

// A save slot's picture has the novel's shape; a tall arcade frame gives its
// middle in that shape rather than the whole frame squashed flat.
TEST_F(SpriteTest, AThumbnailOfATallFrameIsItsMiddleUnsquashed) {
  renderer->BeginFrame(kHeight, kWidth, kClear);  // 300 x 700
  renderer->DrawSprite(Sprite("white", {0, 0, 300, 200}, {1, 0, 0, 1}));    // red top
  renderer->DrawSprite(Sprite("white", {0, 200, 300, 300}, {0, 0, 1, 1}));  // blue middle
  renderer->DrawSprite(Sprite("white", {0, 500, 300, 200}, {0, 1, 0, 1}));  // green bottom
  renderer->EndFrame();
  const std::filesystem::path file = assets.file("thumb.png");
  ASSERT_TRUE(renderer->SaveThumbnail(file, 64, 36));
  const Picture thumb = Picture::Load(file);
  ASSERT_EQ(thumb.width, 64);
  ASSERT_EQ(thumb.height, 36);
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{62, 1}, std::pair{32, 18}, std::pair{1, 34}, std::pair{62, 34}}) {
    EXPECT_EQ(thumb.At(x, y), kBlue) << x << "," << y;
  }
}

TEST_F(SpriteTest, MissingSpriteIsLoggedOnceAndDrawsNothing) {
  for (int frame = 0; frame < 2; ++frame) {
    Begin();
    renderer->DrawSprite(Sprite("no-such-picture", {10, 10, 100, 100}));
    renderer->DrawSprite(Sprite("no-such-picture", {10, 10, 50, 20}));
    EXPECT_FALSE(renderer->SpriteSize("no-such-picture").has_value());
    const Picture shot = Shot();
    EXPECT_EQ(shot.At(50, 50), kClearRgba);
  }
  EXPECT_EQ(CountLogLines("no-such-picture"), 1u);
  // A picture without a sprite name is an empty image widget, not an error.
  const size_t linesBefore = Debug::Lines().size();
  Begin();
  renderer->DrawSprite(Sprite("", {10, 10, 100, 100}));
  EXPECT_FALSE(renderer->SpriteSize("").has_value());
  EXPECT_EQ(Shot().At(50, 50), kClearRgba);
  EXPECT_EQ(Debug::Lines().size(), linesBefore);
}

TEST_F(SpriteTest, BrokenSvgIsLoggedOnceAndDrawsNothing) {
  assets.WriteSvg("broken", "<html><body>not a picture</body></html>");
  for (int frame = 0; frame < 2; ++frame) {
    Begin();
    renderer->DrawSprite(Sprite("broken", {10, 10, 100, 100}));
    EXPECT_EQ(Shot().At(50, 50), kClearRgba);
  }
  EXPECT_EQ(CountLogLines("'broken'"), 1u);
}

// One texture per (picture, pixel size): a repeat draw costs nothing, and
// past the bound the oldest sizes go while every draw still comes out right.
TEST_F(SpriteTest, CacheStaysWithinItsBoundAndKeepsDrawing) {
  struct Case {
    SdlRenderer::CacheLimits limits;
    size_t most;  // entries the cache may hold
  };
  SdlRenderer::CacheLimits byCount;
  byCount.sprites = 3;
  SdlRenderer::CacheLimits byBytes;
  byBytes.spriteBytes = 2 * 200 * 100 * 4;  // two of the largest sizes below, three of the smallest
  for (const Case& c : {Case{byCount, 3}, Case{byBytes, 3}}) {
    renderer = SdlRenderer::Offscreen(kWidth, kHeight, assets.dir());
    renderer->SetCacheLimits(c.limits);
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < 8; ++i) {
        const PixelRect rect{10, 10, 200.0f - 10 * i, 100.0f - 5 * i};
        Begin();
        renderer->DrawSprite(Sprite("halves", rect));
        const Picture shot = Shot();
        EXPECT_TRUE(Near(shot.At(11, 11), kRed));
        EXPECT_TRUE(Near(shot.At(static_cast<int>(rect.x + rect.w) - 2, 11), kBlue));
        EXPECT_LE(renderer->cacheStats().sprites, c.most);
        EXPECT_LE(renderer->cacheStats().spriteBytes, c.limits.spriteBytes);
      }
    }
    const SdlRenderer::CacheStats stats = renderer->cacheStats();
    EXPECT_EQ(stats.spritesRasterised, 16u) << "every size was evicted before it came round again";
    EXPECT_EQ(stats.spriteEvictions, 16u - stats.sprites);
    EXPECT_LE(stats.spriteBytes, c.limits.spriteBytes);
  }
  // Within the bound a size is rasterised once however often it is drawn.
  renderer = SdlRenderer::Offscreen(kWidth, kHeight, assets.dir());
  for (int frame = 0; frame < 3; ++frame) {
    Begin();
    renderer->DrawSprite(Sprite("halves", {10, 10, 300, 60}));
    renderer->DrawSprite(Sprite("halves", {10.2f, 100, 299.9f, 60.3f}));  // the same whole pixels
    renderer->DrawSprite(Sprite("blocks", {10, 200, 300, 60}));
    renderer->DrawSprite(Sprite("blocks", {10, 200, 30, 60}));  // a PNG has one texture at any size
    renderer->EndFrame();
  }
  EXPECT_EQ(renderer->cacheStats().spritesRasterised, 2u);
}

// An arrow drawn once pointing down serves below a bar too: turned over,
// its top and bottom swap and nothing else moves.
TEST_F(SpriteTest, AFlippedPictureIsUpsideDownInTheSameRect) {
  assets.WritePng("stack", 10, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });
  Begin();
  SpriteDraw upright = Sprite("stack", {100, 50, 100, 200});
  renderer->DrawSprite(upright);
  SpriteDraw flipped = Sprite("stack", {300, 50, 100, 200});
  flipped.flipY = true;
  renderer->DrawSprite(flipped);
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(150, 60), kRed));
  EXPECT_TRUE(Near(shot.At(150, 240), kBlue));
  EXPECT_TRUE(Near(shot.At(350, 60), kBlue));
  EXPECT_TRUE(Near(shot.At(350, 240), kRed));
  EXPECT_TRUE(Near(shot.At(350, 260), kClearRgba)) << "within its rect";
}

}  // namespace

namespace {

// A turned picture turns clockwise about its rect's centre: the wheel of
// the duel is drawn this way.
TEST_F(SpriteTest, ATurnedPictureTurnsClockwiseAboutItsCentre) {
  const struct {
    float angle;
    Rgba top, bottom, left, right;
  } cases[] = {
      {90.0f, kRed, kBlue, kClearRgba, kClearRgba},
      {180.0f, kClearRgba, kClearRgba, kBlue, kRed},
      {-90.0f, kBlue, kRed, kClearRgba, kClearRgba},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    Begin();
    SpriteDraw draw = Sprite("halves", {200, 100, 200, 100});  // red left, blue right, centred at 300, 150
    draw.angle = c.angle;
    renderer->DrawSprite(draw);
    const Picture shot = Shot();
    EXPECT_TRUE(Near(shot.At(300, 70), c.top));
    EXPECT_TRUE(Near(shot.At(300, 230), c.bottom));
    EXPECT_TRUE(Near(shot.At(220, 150), c.left));
    EXPECT_TRUE(Near(shot.At(380, 150), c.right));
  }
}

}  // namespace
