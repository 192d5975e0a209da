/*
 * Checks the arithmetic that places a rectangle inside its parent from anchors, pivot, offset and
 * scale, and the factor between window pixels and reference units.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

// The pivot is the point that stays put: the centred 100 x 100 box scaled by (2, 0.5) becomes 200
// x 50 around (200, 100), hence x from 100 to 300 and y from 75 to 125.
TEST(RectLayout, PlaceRect) {
  const UiRect parent{{0, 0}, {400, 200}};
  struct Case {
    const char* what;
    RectTransform rt;
    glm::vec2 scale;
    UiRect expected;
  };
  RectTransform centred;  // anchors and pivot in the middle, 100 x 100
  RectTransform stretched;
  stretched.Stretch();
  stretched.sizeDelta = {-20, -20};  // 10 in from each side
  RectTransform corner;
  corner.anchorMin = corner.anchorMax = {1, 1};
  corner.pivot = {1, 1};
  corner.sizeDelta = {50, 30};
  corner.anchoredPosition = {-5, -5};
  RectTransform bar;  // stretched across, 40 high at the bottom
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  bar.sizeDelta = {0, 40};
  const Case cases[] = {
      {"centred", centred, {1, 1}, {{150, 50}, {250, 150}}},
      {"stretched", stretched, {1, 1}, {{10, 10}, {390, 190}}},
      {"corner", corner, {1, 1}, {{345, 165}, {395, 195}}},
      {"bar", bar, {1, 1}, {{0, 0}, {400, 40}}},
      {"scaled around the pivot", centred, {2, 0.5f}, {{100, 75}, {300, 125}}},
  };
  for (const Case& k : cases) EXPECT_EQ(PlaceRect(k.rt, parent, k.scale), k.expected) << k.what;
}

TEST(RectLayout, CanvasFactorUsesTheShorterSide) {
  const std::pair<glm::vec2, float> cases[] = {
      {{1080, 1920}, 1.5f}, {{1920, 1080}, 1.5f}, {{720, 720}, 1.0f}, {{1280, 720}, 1.0f}, {{2560, 1440}, 2.0f}};
  for (const auto& [size, factor] : cases) EXPECT_FLOAT_EQ(Canvas::ScaleFactor(size), factor);
  // The window divided by its factor: 1080 / 1.5 = 720 and 1920 / 1.5 = 1280.
  EXPECT_EQ(Canvas::ReferenceSize({1080, 1920}), glm::vec2(720, 1280));
}

}  // namespace
