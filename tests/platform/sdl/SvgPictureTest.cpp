/*
 * Gives SVG text to SvgPicture and checks the natural size read from the root element and the copy
 * rewritten to another size. The size checks run one parameterised test over a table of texts,
 * where nullopt means that no size may be found. The stretch checks search the returned text and,
 * where a copy is made, parse it again with a second SvgPicture, so NaturalSize confirms what
 * StretchedTo wrote. Nothing is drawn: all of it works on text.
 */
#include "platform/sdl/SvgPicture.h"

#include <gtest/gtest.h>

namespace {

// The name becomes part of the test's name, so it must be unique and made of characters GoogleTest
// accepts there.
struct SizeCase {
  const char* name;
  std::string text;
  std::optional<glm::vec2> size;
};

// GoogleTest prints a failing parameter with this operator; without it the struct would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.name; }

class SvgSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElement) {
  const SizeCase& c = GetParam();
  const SvgPicture svg(c.text);
  const std::optional<glm::vec2> size = svg.NaturalSize();
  // Stops the test when only one side has a size, so c.size holds a value wherever size does.
  ASSERT_EQ(size.has_value(), c.size.has_value());
  if (size) {
    EXPECT_NEAR(size->x, c.size->x, 1e-3);
    EXPECT_NEAR(size->y, c.size->y, 1e-3);
  }
}

const char* kNs = "xmlns=\"http://www.w3.org/2000/svg\"";

// An inch is 96 pixels, so 72pt and 25.4mm are both 96. A missing side follows the viewBox: width
// 200 with a box of 100 by 50 gives 200 * 50 / 100 = 100. The prolog case hides "<svg" in a
// comment and in the DOCTYPE and nests a second svg, yet only the real root's 40 by 30 counts.
INSTANTIATE_TEST_SUITE_P(
    Roots, SvgSizeTest,
    ::testing::Values(
        SizeCase{"WidthAndHeight", std::string("<svg ") + kNs + " width=\"100\" height=\"50\"/>", glm::vec2(100, 50)},
        SizeCase{"Pixels", "<svg width='128px' height='64px'></svg>", glm::vec2(128, 64)},
        SizeCase{"PointsAndMillimetres", "<svg width=\"72pt\" height=\"25.4mm\"/>", glm::vec2(96, 96)},
        SizeCase{"ViewBoxOnly", "<svg viewBox=\"0 0 1280 720\"/>", glm::vec2(1280, 720)},
        SizeCase{"ViewBoxWithCommas", "<svg viewBox=\"-10,-10, 20,40\"/>", glm::vec2(20, 40)},
        SizeCase{"PercentagesFallBackToViewBox", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 512 768\"/>",
                 glm::vec2(512, 768)},
        SizeCase{"WidthFollowsViewBoxAspect", "<svg width=\"200\" viewBox=\"0 0 100 50\"/>", glm::vec2(200, 100)},
        SizeCase{"HeightFollowsViewBoxAspect", "<svg height=\"100\" viewBox=\"0 0 100 50\"/>", glm::vec2(200, 100)},
        SizeCase{"AttributesBeforeTheOthersDoNotConfuse",
                 "<svg data-width=\"9\" id=\"height\" width = \"30\"\n\theight=\"20\"/>", glm::vec2(30, 20)},
        SizeCase{"PrologCommentsAndDoctype",
                 "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <svg width=\"1\" height=\"1\"> -->\n"
                 "<!DOCTYPE svg [ <!ENTITY x \"<svg>\"> ]>\n<svg width=\"40\" height=\"30\"><svg width=\"1\"/></svg>",
                 glm::vec2(40, 30)},
        SizeCase{"NoSizeAtAll", "<svg><rect width=\"10\" height=\"10\"/></svg>", std::nullopt},
        SizeCase{"EmUnitsAreNotPixels", "<svg width=\"10em\" height=\"5em\"/>", std::nullopt},
        SizeCase{"ZeroSizedViewBox", "<svg viewBox=\"0 0 0 10\"/>", std::nullopt},
        SizeCase{"NotAnSvg", "<html width=\"10\" height=\"10\"/>", std::nullopt},
        SizeCase{"Unterminated", "<svg width=\"10\" height=\"10", std::nullopt}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(SvgPictureTest, StretchedCopyDeclaresExactlyTheAskedSize) {
  const std::string original = std::string("<?xml version=\"1.0\"?>\n<svg ") + kNs +
                               " id=\"button\" width=\"400\" height=\"90\" preserveAspectRatio=\"xMidYMid\" "
                               "style=\"fill:red\"><rect width=\"400\" height=\"90\"/></svg>";
  const SvgPicture svg(original);
  ASSERT_TRUE(svg.valid());
  // Only the width changes, so x is stretched by 600 / 400 = 1.5 and y by 1. The original has no
  // viewBox; one must be made from its old size, or the drawing would stay 400 wide inside 600.
  const std::optional<std::string> stretched = svg.StretchedTo(600, 90);
  ASSERT_TRUE(stretched.has_value());
  const SvgPicture again(*stretched);
  ASSERT_TRUE(again.NaturalSize().has_value());
  EXPECT_EQ(*again.NaturalSize(), glm::vec2(600, 90));
  // The user space stays the original one, stretched on each axis alone.
  EXPECT_NE(stretched->find("viewBox=\"0 0 400 90\""), std::string::npos);
  EXPECT_NE(stretched->find("preserveAspectRatio=\"none\""), std::string::npos);
  // The old value has to be replaced, not joined by a second one: XML forbids repeating an
  // attribute in a tag.
  EXPECT_EQ(stretched->find("xMidYMid"), std::string::npos);
  // The rect inside has the same width and height text, so the search goes on into "pre", which
  // follows them only in the old root tag.
  EXPECT_EQ(stretched->find("width=\"400\" height=\"90\" pre"), std::string::npos);
  // Everything else is untouched.
  EXPECT_NE(stretched->find("id=\"button\""), std::string::npos);
  EXPECT_NE(stretched->find("style=\"fill:red\""), std::string::npos);
  EXPECT_NE(stretched->find("<rect width=\"400\" height=\"90\"/></svg>"), std::string::npos);
  // rfind with position 0 can match only at the start, so this checks that the copy begins with
  // the untouched prolog.
  EXPECT_EQ(stretched->rfind("<?xml version=\"1.0\"?>\n<svg ", 0), 0u);
}

TEST(SvgPictureTest, StretchedCopyKeepsAnExistingViewBox) {
  const SvgPicture svg("<svg width=\"100%\" viewBox=\"-5 -5 10 20\"><circle r=\"5\"/></svg>");
  // The natural size is 10 by 20, from the viewBox, so the axes stretch by 3 and 1.5. The
  // percentage width is replaced by a real one.
  const std::optional<std::string> stretched = svg.StretchedTo(30, 30);
  ASSERT_TRUE(stretched.has_value());
  EXPECT_NE(stretched->find("viewBox=\"-5 -5 10 20\""), std::string::npos);
  EXPECT_EQ(stretched->find("100%"), std::string::npos);
  EXPECT_EQ(SvgPicture(*stretched).NaturalSize(), glm::vec2(30, 30));
}

TEST(SvgPictureTest, NoStretchedCopyWithoutANaturalSize) {
  EXPECT_FALSE(SvgPicture("<svg><rect width=\"10\" height=\"10\"/></svg>").StretchedTo(10, 10).has_value());
  EXPECT_FALSE(SvgPicture("no markup").StretchedTo(10, 10).has_value());
  // This one has a natural size; it is the asked width of 0 that is refused.
  EXPECT_FALSE(SvgPicture("<svg width=\"1\" height=\"1\"/>").StretchedTo(0, 10).has_value());
}

}  // namespace
