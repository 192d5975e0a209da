#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "OffscreenFixture.h"

namespace {

std::vector<Uint32> CodePoints(const std::string& utf8) {
  std::vector<Uint32> points;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Uint32 point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k) point = (point << 6) | (utf8[i + k] & 0x3F);
    points.push_back(point);
    i += static_cast<size_t>(length);
  }
  return points;
}

// How far the ink of a line stays inside its width: the first letter's left
// side bearing and the last one's right side bearing, read from the font.
struct Bearings {
  int left = 0, right = 0;
};
Bearings GlyphBearings(const std::string& text, int pixelSize, bool bold) {
  const SdlRenderer::FontFiles files = SdlRenderer::FontFiles::DejaVuSans();
  TTF_Font* font = TTF_OpenFont((bold ? files.bold : files.regular).c_str(), pixelSize);
  EXPECT_NE(font, nullptr) << TTF_GetError();
  if (font == nullptr) return {};
  const std::vector<Uint32> points = CodePoints(text);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  Bearings bearings;
  TTF_GlyphMetrics32(font, points.front(), &minx, &maxx, &miny, &maxy, &advance);
  bearings.left = minx;
  TTF_GlyphMetrics32(font, points.back(), &minx, &maxx, &miny, &maxy, &advance);
  bearings.right = advance - maxx;
  TTF_CloseFont(font);
  return bearings;
}

class TextTest : public OffscreenTest {};

struct WidthCase {
  const char* text;
  float size;
  bool bold;
};

// The UI breaks lines with TextWidth, so it must be the width that is
// drawn: the ink of the line starts at x and ends at x + width, inset only by
// the side bearings the font gives its first and last letters.
TEST_F(TextTest, WidthIsTheDrawnWidth) {
  const WidthCase cases[] = {
      {"Hello, world", 24, false},        {"Hello, world", 40.4f, true},
      {"Привет, как дела", 24, false},    {"Привет, как дела", 31.6f, true},
      {"Ação não é só um sonho", 24, false}, {"Ação não é só um sonho", 36, true},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << " at " << c.size << (c.bold ? " bold" : ""));
    const float x = 30, y = 40;
    Begin({0, 0, 0, 1});
    renderer->DrawText({c.text, x, y, c.size, c.bold, {1, 1, 1, 1}});
    const Picture shot = Shot();
    const float width = renderer->TextWidth(c.text, c.size, c.bold);
    const Picture::Extent ink = shot.Ink(0, 0, kWidth, kHeight);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(width, 100.0f);
    const Bearings bearings = GlyphBearings(c.text, static_cast<int>(std::lround(c.size)), c.bold);
    EXPECT_NEAR(ink.left, x + bearings.left, 1.0);
    EXPECT_NEAR(ink.right + 1, x + width - bearings.right, 1.0);
  }
}

// Letters are real glyphs, not the font's box for a missing character:
// different letters look different, and each draws something.
TEST_F(TextTest, CyrillicAndPortugueseLettersAreDrawn) {
  const char* letters[][2] = {{"Ж", "Щ"}, {"ы", "я"}, {"ã", "ç"}, {"É", "õ"}};
  for (const auto& pair : letters) {
    std::vector<Rgba> drawn[2];
    for (int i = 0; i < 2; ++i) {
      Begin({0, 0, 0, 1});
      renderer->DrawText({pair[i], 10, 10, 48, false, {1, 1, 1, 1}});
      const Picture shot = Shot();
      const Picture::Extent ink = shot.Ink(0, 0, 100, 100);
      ASSERT_FALSE(ink.empty()) << pair[i] << " drew nothing";
      EXPECT_GT(ink.right - ink.left, 10) << pair[i];
      drawn[i].assign(shot.pixels.begin(), shot.pixels.begin() + kWidth * 100);
    }
    EXPECT_NE(drawn[0], drawn[1]) << pair[0] << " and " << pair[1] << " look the same";
  }
}

// Accents sit above the capital height: "Ã" reaches higher than "A".
TEST_F(TextTest, AccentsAreDrawnAboveTheirLetters) {
  int top[2] = {0, 0};
  const char* texts[] = {"A", "Ã"};
  for (int i = 0; i < 2; ++i) {
    Begin({0, 0, 0, 1});
    renderer->DrawText({texts[i], 10, 10, 48, false, {1, 1, 1, 1}});
    top[i] = Shot().Ink(0, 0, 100, 100).top;
  }
  EXPECT_LT(top[1], top[0] - 4);
}

// A line's top is at y and its baseline at y + ascent: a capital H stands
// on the baseline and a "p" hangs below it by at most the descent.
TEST_F(TextTest, MetricsPlaceTheBaseline) {
  for (float size : {18.0f, 32.0f, 47.6f}) {
    SCOPED_TRACE(size);
    const LineMetrics m = renderer->Metrics(size);
    EXPECT_GT(m.ascent, 0.7f * size);
    EXPECT_GT(m.descent, 0.1f * size);
    EXPECT_GE(m.lineSkip, m.ascent + m.descent);
    const float y = 20;
    Begin({0, 0, 0, 1});
    renderer->DrawText({"H", 10, y, size, false, {1, 1, 1, 1}});
    renderer->DrawText({"p", 200, y, size, false, {1, 1, 1, 1}});
    const Picture shot = Shot();
    const Picture::Extent h = shot.Ink(0, 0, 190, kHeight), p = shot.Ink(190, 0, kWidth, kHeight);
    EXPECT_NEAR(h.bottom + 1, y + m.ascent, 1.0);
    EXPECT_GT(p.bottom + 1, y + m.ascent + 0.5f * m.descent);
    EXPECT_LE(p.bottom + 1, y + m.ascent + m.descent);
  }
}

// Sizes round to whole pixels, the same way for measuring and drawing.
TEST_F(TextTest, FractionalSizesRoundToWholePixels) {
  EXPECT_EQ(renderer->TextWidth("Velgrad", 24.4f, false), renderer->TextWidth("Velgrad", 24, false));
  EXPECT_EQ(renderer->TextWidth("Velgrad", 24.6f, false), renderer->TextWidth("Velgrad", 25, false));
  EXPECT_LT(renderer->TextWidth("Velgrad", 24, false), renderer->TextWidth("Velgrad", 25, false));
  EXPECT_LT(renderer->TextWidth("Velgrad", 24, false), renderer->TextWidth("Velgrad", 24, true));
  EXPECT_EQ(renderer->Metrics(24.4f).ascent, renderer->Metrics(24).ascent);
  EXPECT_EQ(renderer->TextWidth("", 24, false), 0.0f);
}

TEST_F(TextTest, TextIsTintedByItsColour) {
  Begin({0, 0, 0, 1});
  renderer->DrawText({"Ж", 10, 10, 64, true, {1, 0.5f, 0, 1}});
  const Picture shot = Shot();
  Rgba brightest;
  for (const Rgba& c : shot.pixels) {
    if (c.r > brightest.r) brightest = c;
  }
  EXPECT_TRUE(Near(brightest, {255, 128, 0, 255}, 2));
}

// Lines are cached per (text, size, bold); past the bound the oldest go
// and every line still draws at the width it is measured at.
TEST_F(TextTest, CacheStaysWithinItsBoundAndKeepsDrawing) {
  SdlRenderer::CacheLimits limits;
  limits.textLines = 4;
  renderer->SetCacheLimits(limits);
  const std::vector<std::string> lines = {"один", "два", "три", "четыре", "пять", "um", "dois", "três", "quatro",
                                          "cinco"};
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : lines) {
      Begin({0, 0, 0, 1});
      renderer->DrawText({text, 20, 20, 30, false, {1, 1, 1, 1}});
      const Picture shot = Shot();
      const Picture::Extent ink = shot.Ink(0, 0, kWidth, kHeight);
      ASSERT_FALSE(ink.empty()) << text;
      EXPECT_NEAR(ink.right + 1, 20 + renderer->TextWidth(text, 30, false) - GlyphBearings(text, 30, false).right, 1.0)
          << text;
      EXPECT_LE(renderer->cacheStats().textLines, 4u);
    }
  }
  EXPECT_EQ(renderer->cacheStats().textRendered, 20u);
  // Drawn again and again within the bound, a line is rendered once.
  for (int frame = 0; frame < 3; ++frame) {
    Begin();
    renderer->DrawText({"cinco", 20, 20, 30, false, {1, 0, 0, 1}});
    renderer->DrawText({"cinco", 20, 80, 30.2f, false, {0, 1, 0, 0.5f}});
    renderer->EndFrame();
  }
  EXPECT_EQ(renderer->cacheStats().textRendered, 20u);
}

TEST(TextFontsTest, MissingFontFailsWithAClearMessage) {
  Debug::ClearLines();
  TestAssets assets;
  SdlRenderer::FontFiles fonts{"/nonexistent/fonts/Sans.ttf", SdlRenderer::FontFiles::DejaVuSans().bold};
  EXPECT_EQ(SdlRenderer::Offscreen(100, 100, assets.dir(), fonts), nullptr);
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_EQ(Debug::Lines().back().level, Debug::Level::Error);
  EXPECT_NE(Debug::Lines().back().text.find("/nonexistent/fonts/Sans.ttf"), std::string::npos);
  EXPECT_NE(Debug::Lines().back().text.find("fonts-dejavu-core"), std::string::npos);
}

}  // namespace
