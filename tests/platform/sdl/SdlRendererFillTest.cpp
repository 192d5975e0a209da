/*
 * Draws partly filled pictures offscreen and probes single pixels to see which part is shown. One
 * table of cases drives two tests: the first sends a filled sprite straight to the renderer, the
 * second goes through an Image component without a sprite, and both must match the same probe
 * points. Each case names points in relative coordinates, which are mapped into a 300x150 rect
 * before the screenshot is read. A last test checks colour and alpha of a radial fill.
 */
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

struct FillCase {
  // Also used as the gtest case name, so it has to be unique and made of letters and digits only.
  const char* name;
  FillMethod method;
  // The meaning depends on the method: 0 is left and 1 right for horizontal, 0 is bottom and 1 top
  // for vertical, and 0 to 3 are bottom, right, top and left for radial.
  int origin;
  // Matters to the radial cases; the horizontal and vertical ones all pass true.
  bool clockwise;
  float amount;
  std::vector<glm::vec2> filled;  // points in the rect, 0..1 from its top left
  std::vector<glm::vec2> empty;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.name; }

// Combines the offscreen renderer with the case table, so SetUp builds a fresh renderer for every
// case.
class FillTest : public OffscreenTest, public ::testing::WithParamInterface<FillCase> {};

// A white picture on black, filled in part: points in the shown part are
// white and points in the hidden part black. The rect is 2:1 so the radial
// cases also show that a quarter turn ends at a corner of the rect.
TEST_P(FillTest, ShowsThePartFromItsOrigin) {
  const FillCase& c = GetParam();
  const PixelRect rect{100, 50, 300, 150};
  Begin({0, 0, 0, 1});
  SpriteDraw draw = Sprite("white", rect);
  draw.filled = true;
  draw.fillMethod = c.method;
  draw.fillOrigin = c.origin;
  draw.fillClockwise = c.clockwise;
  draw.fillAmount = c.amount;
  renderer->DrawSprite(draw);
  const Picture shot = Shot();
  // Maps a relative point to a pixel, cutting off fractions: (0.25, 0.25) lands on x = 100 + 75 =
  // 175 and y = 50 + 37.5, so row 87.
  auto at = [&](glm::vec2 p) {
    return shot.At(static_cast<int>(rect.x + p.x * rect.w), static_cast<int>(rect.y + p.y * rect.h));
  };
  for (glm::vec2 p : c.filled) EXPECT_TRUE(Near(at(p), kWhite)) << "filled at " << p.x << ", " << p.y;
  for (glm::vec2 p : c.empty) EXPECT_TRUE(Near(at(p), kBlack)) << "empty at " << p.x << ", " << p.y;
}

// A plain image (no sprite) fills exactly like a picture does: the same
// points are white and black.
TEST_P(FillTest, APlainImageFillsLikeAPicture) {
  // Takes the same case and rect as the sprite test, so a difference between the two drawing paths
  // fails in one of them under the same case name.
  const FillCase& c = GetParam();
  const PixelRect rect{100, 50, 300, 150};
  Scene scene("plain fill");
  auto* image = scene.CreateObject("Ring")->AddComponent<Image>();
  // No sprite is set, so this goes through the image's own plain fill; the expected white comes
  // from its default colour.
  image->type = Image::Type::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->fillAmount = c.amount;
  Begin({0, 0, 0, 1});
  image->Draw(*renderer, rect, 1.0f, 1.0f);
  const Picture shot = Shot();
  auto at = [&](glm::vec2 p) {
    return shot.At(static_cast<int>(rect.x + p.x * rect.w), static_cast<int>(rect.y + p.y * rect.h));
  };
  for (glm::vec2 p : c.filled) EXPECT_TRUE(Near(at(p), kWhite)) << "filled at " << p.x << ", " << p.y;
  for (glm::vec2 p : c.empty) EXPECT_TRUE(Near(at(p), kBlack)) << "empty at " << p.x << ", " << p.y;
}

using M = FillMethod;
// The middle of each quadrant. Quarter turns start and end on the rect's centre lines, so these
// points stay well clear of every edge in the quarter, half and three-quarter cases.
const glm::vec2 kTopLeft{0.25f, 0.25f}, kTopRight{0.75f, 0.25f}, kBottomLeft{0.25f, 0.75f},
    kBottomRight{0.75f, 0.75f};

// Probes sit just either side of the expected edge. A quarter of the width is 75 pixels, with
// points near 72 and 78; a quarter of the height is 37.5, which falls inside a pixel, so the
// vertical points keep more distance. The eighth turn shows that angles follow the rect's
// proportions: (0.1, 0.98) lies 120 pixels left of and 72 below the centre, beyond a true 45
// degrees, yet is filled because the edge runs to the corner.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FillTest,
    ::testing::Values(
        FillCase{"HorizontalNone", M::Horizontal, 0, true, 0.0f, {}, {{0.01f, 0.5f}, {0.5f, 0.5f}, {0.99f, 0.5f}}},
        FillCase{"HorizontalQuarterFromLeft", M::Horizontal, 0, true, 0.25f, {{0.01f, 0.5f}, {0.24f, 0.5f}},
                 {{0.26f, 0.5f}, {0.99f, 0.5f}}},
        FillCase{"HorizontalQuarterFromRight", M::Horizontal, 1, true, 0.25f, {{0.99f, 0.5f}, {0.76f, 0.5f}},
                 {{0.74f, 0.5f}, {0.01f, 0.5f}}},
        FillCase{"HorizontalHalfFromLeft", M::Horizontal, 0, true, 0.5f, {{0.49f, 0.1f}}, {{0.51f, 0.1f}}},
        FillCase{"HorizontalFull", M::Horizontal, 1, true, 1.0f, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        FillCase{"VerticalNone", M::Vertical, 0, true, 0.0f, {}, {{0.5f, 0.01f}, {0.5f, 0.99f}}},
        FillCase{"VerticalQuarterFromBottom", M::Vertical, 0, true, 0.25f, {{0.5f, 0.99f}, {0.5f, 0.76f}},
                 {{0.5f, 0.73f}, {0.5f, 0.01f}}},
        FillCase{"VerticalQuarterFromTop", M::Vertical, 1, true, 0.25f, {{0.5f, 0.01f}, {0.5f, 0.24f}},
                 {{0.5f, 0.27f}, {0.5f, 0.99f}}},
        FillCase{"VerticalHalfFromBottom", M::Vertical, 0, true, 0.5f, {{0.9f, 0.52f}}, {{0.9f, 0.47f}}},
        FillCase{"VerticalFull", M::Vertical, 0, true, 1.0f, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        FillCase{"RadialNone", M::Radial360, 0, true, 0.0f, {}, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
        // Clockwise on screen from the bottom runs through the left.
        FillCase{"RadialQuarterBottomClockwise", M::Radial360, 0, true, 0.25f, {kBottomLeft},
                 {kTopLeft, kTopRight, kBottomRight}},
        FillCase{"RadialQuarterBottomCounterClockwise", M::Radial360, 0, false, 0.25f, {kBottomRight},
                 {kTopLeft, kTopRight, kBottomLeft}},
        FillCase{"RadialQuarterRightClockwise", M::Radial360, 1, true, 0.25f, {kBottomRight},
                 {kTopLeft, kTopRight, kBottomLeft}},
        FillCase{"RadialQuarterTopClockwise", M::Radial360, 2, true, 0.25f, {kTopRight},
                 {kTopLeft, kBottomLeft, kBottomRight}},
        FillCase{"RadialQuarterLeftClockwise", M::Radial360, 3, true, 0.25f, {kTopLeft},
                 {kTopRight, kBottomLeft, kBottomRight}},
        FillCase{"RadialQuarterLeftCounterClockwise", M::Radial360, 3, false, 0.25f, {kBottomLeft},
                 {kTopLeft, kTopRight, kBottomRight}},
        // An eighth ends at the bottom-left corner whatever the rect's shape.
        FillCase{"RadialEighthBottomClockwise", M::Radial360, 0, true, 0.125f, {{0.3f, 0.95f}, {0.1f, 0.98f}},
                 {{0.1f, 0.6f}, {0.7f, 0.9f}}},
        FillCase{"RadialHalfBottomClockwise", M::Radial360, 0, true, 0.5f, {kTopLeft, kBottomLeft},
                 {kTopRight, kBottomRight}},
        FillCase{"RadialHalfTopClockwise", M::Radial360, 2, true, 0.5f, {kTopRight, kBottomRight},
                 {kTopLeft, kBottomLeft}},
        FillCase{"RadialThreeQuartersBottomClockwise", M::Radial360, 0, true, 0.75f,
                 {kBottomLeft, kTopLeft, kTopRight}, {kBottomRight}},
        FillCase{"RadialFull", M::Radial360, 0, true, 1.0f,
                 {kTopLeft, kTopRight, kBottomLeft, kBottomRight, {0.01f, 0.01f}, {0.99f, 0.99f}}, {}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// A radial fill keeps the tint and alpha of the picture.
TEST_F(OffscreenTest, RadialFillIsTintedAndBlended) {
  Begin({0, 0, 0, 1});
  // The colour tints the white picture and its alpha of 0.5 blends it over black.
  SpriteDraw draw = Sprite("white", {100, 50, 300, 150}, {1.0f, 0.5f, 0.0f, 0.5f});
  draw.filled = true;
  draw.fillMethod = FillMethod::Radial360;
  draw.fillAmount = 0.5f;
  renderer->DrawSprite(draw);
  const Picture shot = Shot();
  // Left of the centre at x = 250 is the filled half. Red is 1.0 x 0.5, about 128, and green 0.5 x
  // 0.5, about 64; the tolerance of 3 allows for rounding in tint and blend.
  EXPECT_TRUE(Near(shot.At(150, 90), {128, 64, 0, 255}, 3));
  EXPECT_TRUE(Near(shot.At(350, 90), kBlack));
}

}  // namespace
