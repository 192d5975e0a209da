/*
 * Tests text layout against a fake renderer with simple, fixed character widths, so line breaks,
 * font sizes and positions can be worked out by hand. Requests go through LayoutText, and the
 * resulting runs are checked directly or joined into lines by their y position. Markup parsing is
 * tested separately, on the spans it returns.
 */
#include <gtest/gtest.h>

#include "FakeRenderer.h"
#include "engine/ui/TextLayout.h"

namespace {

// Joins runs with the same y into one line, relying on the runs arriving line by line. The start
// value of -1 must differ from the first run's y, or back() would be called on an empty list.
std::vector<std::string> Lines(const TextLayoutResult& r) {
  std::vector<std::string> lines;
  float lastY = -1;
  for (const TextRun& run : r.runs) {
    if (run.y != lastY) lines.emplace_back();
    lines.back() += run.text;
    lastY = run.y;
  }
  return lines;
}

TEST(TextLayout, WrapsAtSpacesAndCutsLongWords) {
  FakeRenderer m;  // 10 px per character at size 20
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // At 10 px a character, 80 px holds 8, so "one two" (7) fits and "three" moves down. The
  // Cyrillic word has 6 letters and fills 60 px exactly; counted as UTF-8 bytes it would be 12 and
  // be cut.
  const Case cases[] = {
      {"one two three", 80, {"one two", "three"}},
      {"one two three", 1000, {"one two three"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"Привет мир", 60, {"Привет", "мир"}},  // letters, not bytes
      {"a\nb", 1000, {"a", "b"}},
      {"ok    then", 40, {"ok", "then"}},  // spaces that break a line vanish
  };
  for (const Case& k : cases) {
    TextLayoutRequest req;
    req.text = k.text;
    req.fontSize = 20;
    req.boxWidth = k.width;
    req.boxHeight = 1000;
    EXPECT_EQ(Lines(LayoutText(m, req)), k.lines) << k.text;
  }
}

TEST(TextLayout, AutoSizeShrinksToTheLargestSizeThatFits) {
  FakeRenderer m;
  TextLayoutRequest req;
  req.text = "abcdefghij";  // 10 characters
  req.autoSize = true;
  // Without wrapping, the single line's width is what limits the size here.
  req.wrap = false;
  req.minSize = 8;
  req.maxSize = 40;
  req.boxWidth = 100;  // 10 chars * size/2 <= 100 -> size 20
  req.boxHeight = 100;
  EXPECT_EQ(LayoutText(m, req).fontSize, 20);
  req.boxWidth = 1000;
  EXPECT_EQ(LayoutText(m, req).fontSize, 40);
  // Ten characters would need size 2, below the minimum, so the result stays at 8 and reports that
  // it does not fit.
  req.boxWidth = 10;
  const TextLayoutResult tiny = LayoutText(m, req);
  EXPECT_EQ(tiny.fontSize, 8);
  EXPECT_FALSE(tiny.fits);
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
  FakeRenderer m;
  struct Case {
    TextAlignment a;
    float x, y;
  };
  // "ab" at size 20: 20 wide, 20 high (ascent 16 + descent 4), box 100 x 50.
  const Case cases[] = {{TextAlignment::TopLeft, 0, 0},      {TextAlignment::Center, 40, 15},
                        {TextAlignment::BottomRight, 80, 30}, {TextAlignment::Top, 40, 0},
                        {TextAlignment::Left, 0, 15}};
  for (const Case& k : cases) {
    TextLayoutRequest req;
    req.text = "ab";
    req.fontSize = 20;
    req.boxWidth = 100;
    req.boxHeight = 50;
    req.alignment = k.a;
    const auto r = LayoutText(m, req);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].x, k.x) << static_cast<int>(k.a);
    EXPECT_EQ(r.runs[0].y, k.y) << static_cast<int>(k.a);
  }
}

TEST(TextLayout, RichTextColourAndBold) {
  const auto spans = ParseRichText("a <b>bold</b> <color=#FF000080>red</color> <wink> <color=red>x", true);
  // The single space between the two closed tags is a span too, which is why "red" sits at index
  // 3.
  ASSERT_EQ(spans.size(), 6u);
  EXPECT_EQ(spans[0].text, "a ");
  EXPECT_TRUE(spans[1].bold);
  EXPECT_EQ(spans[1].text, "bold");
  EXPECT_TRUE(spans[3].hasColor);
  EXPECT_FLOAT_EQ(spans[3].color.r, 1.0f);
  EXPECT_NEAR(spans[3].color.a, 0.5f, 0.01f);
  EXPECT_EQ(spans[4].text, " <wink> ") << "unknown tags stay visible";
  EXPECT_TRUE(spans[5].hasColor) << "an unclosed colour runs to the end";
  EXPECT_EQ(ParseRichText("<b>x</b>", false)[0].text, "<b>x</b>");
}

}  // namespace
