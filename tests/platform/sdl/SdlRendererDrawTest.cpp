#include <gtest/gtest.h>

#include "OffscreenFixture.h"

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class DrawTest : public OffscreenTest {};

TEST_F(DrawTest, FillRectBlendsByAlpha) {
  Begin({0.2f, 0.4f, 0.6f, 1});
  renderer->FillRect({10, 10, 100, 100}, {1, 0, 0, 1});
  renderer->FillRect({200, 10, 100, 100}, {1, 1, 1, 0.5f});
  renderer->FillRect({10, 10, 50, 50}, {0, 0, 1, 0.25f});  // over the red one
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(80, 80), kRed));
  EXPECT_TRUE(Near(shot.At(250, 50), {153, 179, 204, 255}, 3));
  EXPECT_TRUE(Near(shot.At(30, 30), {191, 0, 64, 255}, 3));
}

// Rects snap edge by edge to whole pixels: two half-transparent rects that
// meet at a fractional x neither overlap (a darker seam) nor leave a gap.
TEST_F(DrawTest, NeighbouringRectsMeetWithoutSeams) {
  Begin({0, 0, 0, 1});
  renderer->FillRect({10.3f, 10, 20.4f, 10}, {1, 1, 1, 0.5f});
  renderer->FillRect({30.7f, 10, 20.0f, 10}, {1, 1, 1, 0.5f});
  const Picture shot = Shot();
  for (int x = 10; x < 51; ++x) EXPECT_TRUE(Near(shot.At(x, 15), {128, 128, 128, 255})) << "x = " << x;
  EXPECT_TRUE(Near(shot.At(9, 15), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(shot.At(51, 15), {0, 0, 0, 255}));
}

TEST_F(DrawTest, TrianglesUseVertexColoursAndBlend) {
  Begin({0, 0, 0, 1});
  const Color red{1, 0, 0, 1}, halfGreen{0, 1, 0, 0.5f};
  // A red quad from two triangles, and a half-transparent green triangle over its right part.
  const std::vector<Vertex> vertices = {
      {{100, 50}, red}, {{300, 50}, red}, {{300, 250}, red}, {{100, 250}, red},
      {{200, 50}, halfGreen}, {{400, 50}, halfGreen}, {{400, 250}, halfGreen},
  };
  renderer->DrawTriangles(vertices, {0, 1, 2, 0, 2, 3, 4, 5, 6});
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(120, 200), kRed));
  EXPECT_TRUE(Near(shot.At(290, 60), {128, 128, 0, 255}, 3));
  EXPECT_TRUE(Near(shot.At(350, 60), {0, 128, 0, 255}, 3));
  EXPECT_TRUE(Near(shot.At(395, 240), {0, 128, 0, 255}, 3));
  EXPECT_TRUE(Near(shot.At(500, 100), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(shot.At(150, 40), {0, 0, 0, 255}));
}

// Nested clips intersect; each pop brings back the clip below it.
TEST_F(DrawTest, NestedClipsIntersectAndPopBack) {
  Begin({0, 0, 0, 1});
  renderer->PushClip({50, 50, 200, 200});     // A
  renderer->PushClip({150, 100, 300, 50});    // B, sticking out of A
  renderer->FillRect({0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  renderer->PopClip();
  renderer->FillRect({0, 200, kWidth, kHeight}, {0, 1, 0, 1});
  renderer->PopClip();
  renderer->FillRect({600, 0, 100, 100}, {0, 0, 1, 1});
  const Picture shot = Shot();
  struct Probe {
    int x, y;
    Rgba colour;
  };
  const Probe probes[] = {
      {200, 120, kRed},          // in A and B
      {150, 100, kRed},          // the intersection's top-left pixel
      {249, 149, kRed},          // ... and its bottom-right one
      {250, 120, {0, 0, 0, 255}},  // in B, right of A
      {149, 120, {0, 0, 0, 255}},  // in A, left of B
      {200, 150, {0, 0, 0, 255}},  // in A, below B, above the green
      {100, 220, kGreen},        // back to A alone
      {260, 220, {0, 0, 0, 255}},  // outside A
      {100, 260, {0, 0, 0, 255}},
      {650, 50, kBlue},          // no clip at all
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(shot.At(p.x, p.y), p.colour)) << "at " << p.x << ", " << p.y;
}

// Everything that draws respects the clip: sprites (plain and filled),
// text and triangles.
TEST_F(DrawTest, EveryKindOfDrawingIsClipped) {
  const std::function<void(SdlRenderer&)> draws[] = {
      [](SdlRenderer& r) { r.FillRect({0, 0, 700, 300}, {1, 1, 1, 1}); },
      [&](SdlRenderer& r) { r.DrawSprite(Sprite("white", {0, 0, 700, 300})); },
      [&](SdlRenderer& r) { r.DrawSprite(Sprite("blocks", {0, 0, 700, 300})); },
      [&](SdlRenderer& r) {
        SpriteDraw draw = Sprite("white", {0, 0, 700, 300});
        draw.filled = true;
        draw.fillMethod = FillMethod::Radial360;
        draw.fillAmount = 0.9f;
        r.DrawSprite(draw);
      },
      [](SdlRenderer& r) { r.DrawText({"WWWWWWWWWWWWWWWWW", 0, 80, 120, true, {1, 1, 1, 1}}); },
      [](SdlRenderer& r) {
        const Color w{1, 1, 1, 1};
        r.DrawTriangles({{{0, 0}, w}, {{700, 0}, w}, {{700, 300}, w}, {{0, 300}, w}}, {0, 1, 2, 0, 2, 3});
      },
  };
  int index = 0;
  for (const auto& draw : draws) {
    SCOPED_TRACE("draw #" + std::to_string(index++));
    Begin({0, 0, 0, 1});
    renderer->PushClip({100, 100, 100, 100});
    draw(*renderer);
    renderer->PopClip();
    const Picture shot = Shot();
    const Picture::Extent ink = shot.Ink(0, 0, kWidth, kHeight);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 100);
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.right, 199);
    EXPECT_LE(ink.bottom, 199);
  }
}

TEST_F(DrawTest, DisjointClipsDrawNothingUntilPopped) {
  Begin({0, 0, 0, 1});
  renderer->PushClip({0, 0, 100, 100});
  renderer->PushClip({200, 200, 100, 100});
  renderer->FillRect({0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  renderer->DrawSprite(Sprite("white", {0, 0, kWidth, kHeight}));
  renderer->PopClip();
  renderer->FillRect({50, 50, 10, 10}, {0, 1, 0, 1});
  renderer->PopClip();
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(250, 250), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(shot.At(10, 10), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(shot.At(55, 55), kGreen));
}

}  // namespace
