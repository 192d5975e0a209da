/*
 * Tests the components that fit UI objects to the screen size. Each test sets a screen or window
 * size where it matters, builds objects through the fixture, then advances frames with Steps or
 * scene.Step, since the components act when they start or later and not when they are added. Where
 * a stretched rectangle or a fitter is involved, UiSystem::Layout has to run too, because it works
 * out the sizes being compared.
 */
#include <algorithm>

#include "ShellFixture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/UiSystem.h"
#include "shell/AdaptiveObject.h"
#include "shell/AdaptiveScale.h"
#include "shell/AdaptiveSquare.h"
#include "shell/UpdateAspect.h"

namespace {

using AdaptiveLayout = ShellFixture;

TEST_F(AdaptiveLayout, TheFactorIsTheShorterSideOver720) {
  // Swapped sides give the same factor: 1080x1920 and 1920x1080 both divide 1080 by 720.
  const std::pair<glm::ivec2, float> cases[] = {
      {{1080, 1920}, 1.5f}, {{1920, 1080}, 1.5f}, {{900, 900}, 900.0f / 720}, {{1280, 720}, 1.0f},
      {{720, 1280}, 1.0f},  {{640, 480}, 480.0f / 720},
  };
  for (const auto& [size, factor] : cases) {
    Screen::SetSize(size);
    EXPECT_FLOAT_EQ(AdaptiveObject::Delta(), factor) << size.x << "x" << size.y;
  }
}

TEST_F(AdaptiveLayout, AdaptiveObjectScalesItsSizeOnceWhenItStarts) {
  Screen::SetSize({1080, 1920});
  GameObject* panel = Ui("panel");
  panel->rectTransform().sizeDelta = {100, 40};
  panel->AddComponent<AdaptiveObject>();
  EXPECT_EQ(panel->rectTransform().sizeDelta, glm::vec2(100, 40));  // not before it starts
  // More than one frame, so repeated scaling would show: three rounds of 1.5 would give 337.5 by
  // 135.
  Steps(3);
  EXPECT_EQ(panel->rectTransform().sizeDelta, glm::vec2(150, 60));

  RectTransform other;
  // A negative delta is scaled like any other, so -20 becomes -30.
  other.sizeDelta = {-20, 8};
  AdaptiveObject::StartStatic(other);
  EXPECT_EQ(other.sizeDelta, glm::vec2(-30, 12));
}

TEST_F(AdaptiveLayout, AdaptiveScaleScalesTheFlatAxesAndZeroesDepth) {
  Screen::SetSize({1920, 1080});
  GameObject* badge = Ui("badge");
  badge->transform().localScale = {2, 1, 5};
  badge->AddComponent<AdaptiveScale>();
  Steps(2);
  EXPECT_EQ(badge->transform().localScale, glm::vec3(3, 1.5f, 0));

  GameObject* other = Ui("other");
  AdaptiveScale::StartStatic(other->transform());
  EXPECT_EQ(other->transform().localScale, glm::vec3(1.5f, 1.5f, 0));
}

TEST_F(AdaptiveLayout, AdaptiveSquareWaitsOneFrameThenTakesItsWidthAsHeight) {
  GameObject* tile = Ui("tile");
  tile->rectTransform().sizeDelta = {120, 40};
  tile->AddComponent<AdaptiveSquare>();
  Steps(1);  // it starts here
  EXPECT_FLOAT_EQ(tile->rectTransform().sizeDelta.y, 40.0f);
  Steps(1);
  EXPECT_EQ(tile->rectTransform().sizeDelta, glm::vec2(120, 120));
}

TEST_F(AdaptiveLayout, AdaptiveSquareUsesTheWidthTheLayoutGaveAStretchedRect) {
  UiSystem ui{nullptr};
  ui.SetWindowSize({1280, 720});
  GameObject* row = Ui("row");
  row->rectTransform().sizeDelta = {400, 100};
  GameObject* tile = Ui("tile", row);
  RectTransform& rt = tile->rectTransform();
  rt.anchorMin = {0, 0.5f};
  rt.anchorMax = {1, 0.5f};
  // The anchors span the 400 wide row, so the width is 400 - 100. Copying sizeDelta.x would give
  // -100 instead.
  rt.sizeDelta = {-100, 10};  // 300 wide
  tile->AddComponent<AdaptiveSquare>();
  // The first Layout supplies the width that the second step turns into the height.
  for (int frame = 0; frame < 2; ++frame) {
    scene.Step(kDt);
    ui.Layout(scene);  // as the window draws every frame
  }
  const auto entries = ui.Layout(scene);
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const UiSystem::Entry& e) { return e.object == tile; });
  ASSERT_NE(it, entries.end());
  EXPECT_EQ(it->rect.size(), glm::vec2(300, 300));
}

TEST_F(AdaptiveLayout, UpdateAspectRefitsAtOnceWhenItStarts) {
  UiSystem ui{nullptr};
  ui.SetWindowSize({1280, 720});
  GameObject* background = Ui("background");
  auto* fitter = background->AddComponent<AspectRatioFitter>();
  fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
  fitter->aspectRatio = 1;
  ui.Layout(scene);
  // The fitter's own result is kept as the expected value, so no size is written out here.
  const glm::vec2 fitted = background->rectTransform().sizeDelta;
  background->rectTransform().sizeDelta = {1, 1};  // a fresh clone's authored size
  background->AddComponent<UpdateAspect>();
  Steps(1);
  EXPECT_EQ(background->rectTransform().sizeDelta, fitted);
  EXPECT_TRUE(fitter->enabled());
}

}  // namespace
