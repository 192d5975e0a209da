/*
 * Exercises a slider through pointer input and direct calls, checking its value, the events it
 * raises and the parts it moves. SetUp builds a bar with a fill and a handle and records each
 * notified value in heard, so tests can check how often listeners were called as well as with
 * what. At() turns a fraction of the bar into a window position, which keeps the same cases usable
 * at several window sizes.
 */
#include <vector>

#include "CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace {

// A bar 400 units wide at (100, 100); its background catches the taps.
class SliderTest : public CanvasFixture {
 protected:
  Slider* slider = nullptr;
  GameObject* fill = nullptr;
  GameObject* handle = nullptr;
  std::vector<float> heard;

  void SetUp() override {
    CanvasFixture::SetUp();
    GameObject* bar = MakeRect("bar", canvas, 100, 100, 400, 40);
    bar->AddComponent<Image>();
    slider = bar->AddComponent<Slider>();
    fill = scene.CreateObject("fill", bar);
    fill->rectTransform().Stretch();
    handle = scene.CreateObject("handle", bar);
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged->Add([this](float v) { heard.push_back(v); });
  }

  // The bar runs from x 100 to 500 and y 100 to 140, so 0.25 means x = 200 at mid height. It
  // depends on the current window size, so call it after SetWindowSize.
  glm::vec2 At(float fraction) { return Pixel(100 + 400 * fraction, 120); }
};

TEST_F(SliderTest, ATapSetsTheValueFromThePointersPlaceOnTheBar) {
  struct Case {
    glm::ivec2 window;
    float minValue, maxValue;
    float fraction;
    float expected;
  };
  const Case cases[] = {
      {{1280, 720}, 0, 1, 0.25f, 0.25f},
      {{1920, 1080}, 0, 1, 0.75f, 0.75f},  // 1.5 pixels per unit
      {{1080, 1920}, 0, 1, 0.5f, 0.5f},    // portrait
      {{1280, 720}, 10, 20, 0.3f, 13.0f},
  };
  for (const Case& c : cases) {
    ui.SetWindowSize(c.window);
    slider->minValue = c.minValue;
    slider->maxValue = c.maxValue;
    // Starting from the minimum, silently, ensures that the tap changes the value and raises
    // exactly one event. The last case then gives 10 + 0.3 * 10 = 13.
    slider->SetValueWithoutNotify(c.minValue);
    heard.clear();
    Tap(At(c.fraction));
    EXPECT_NEAR(slider->value(), c.expected, 1e-4f) << c.window.x << "x" << c.window.y;
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], c.expected, 1e-4f);
  }
}

TEST_F(SliderTest, ADragFollowsThePointerAndStopsAtTheEnds) {
  Press(At(0.25f));
  MoveTo(At(0.75f));
  MoveTo(Pixel(900, 300));  // far right of the bar and below it
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  MoveTo(Pixel(0, 120));  // left of the bar
  Release(Pixel(0, 120));
  // One event for the press, which already sets a value, and one for each move. The release
  // repeats the last position and so adds none.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_FLOAT_EQ(heard[0], 0.25f);
  EXPECT_FLOAT_EQ(heard[1], 0.75f);
  EXPECT_FLOAT_EQ(heard[2], 1.0f);
  EXPECT_FLOAT_EQ(heard[3], 0.0f);
}

TEST_F(SliderTest, TheEventIsRaisedOnlyWhenTheValueReallyChanges) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(7.0f);  // clamped to 1
  slider->SetValue(1.0f);
  // Moves the value off its limit without an event, so the next call has a real change to report.
  slider->SetValueWithoutNotify(0.2f);
  slider->SetValue(-3.0f);  // clamped to 0
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  Tap(At(0.0f));  // the value it already has
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, FillAndHandleFollowTheNormalizedValue) {
  slider->minValue = 2;
  slider->maxValue = 6;
  slider->SetValue(3);
  // (3 - 2) / (6 - 2) = 0.25, which becomes the fill's right anchor and both of the handle's x
  // anchors.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(fill->rectTransform().anchorMin.x, 0.0f);
  EXPECT_FLOAT_EQ(handle->rectTransform().anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(handle->rectTransform().anchorMax.x, 0.25f);
  // Drawn where the value says: the fill covers the left quarter of the bar.
  const UiRect bar = RectOf(&slider->gameObject());
  const UiRect shown = RectOf(fill);
  EXPECT_FLOAT_EQ(shown.min.x, bar.min.x);
  EXPECT_FLOAT_EQ(shown.size().x, 100.0f);
}

TEST_F(SliderTest, ALockedSliderIgnoresThePointerButNotCode) {
  GameObject* panel = scene.CreateObject("panel", canvas);
  panel->rectTransform().Stretch();
  // The panel covers the whole canvas, so the bar stays where At() points.
  slider->gameObject().SetParent(panel, false);
  for (int lock = 0; lock < 2; ++lock) {
    // One lock at a time: the first round locks the slider itself, the second leaves it free and
    // locks the group above it.
    slider->interactable = lock != 0;
    panel->AddComponent<CanvasGroup>()->interactable = lock == 0;
    Tap(At(0.5f));
    Press(At(0.1f));
    MoveTo(At(0.9f));
    Release(At(0.9f));
    EXPECT_TRUE(heard.empty()) << "lock " << lock;
    scene.Destroy(panel->GetComponent<CanvasGroup>());
    // Lets the removal of the group take effect before the next round adds another.
    scene.Step(1 / 60.f);
  }
  slider->interactable = false;
  slider->SetValue(0.4f);
  EXPECT_EQ(heard, std::vector<float>{0.4f});
}

TEST_F(SliderTest, AListenerMayDestroyTheSlider) {
  // Added after the fixture's listener. The press triggers it, so the tap's release arrives with
  // the slider already marked for destruction and must not raise a second event.
  slider->onValueChanged->Add([this](float) { scene.Destroy(&slider->gameObject()); });
  Tap(At(0.5f));
  scene.Step(1 / 60.f);
  EXPECT_EQ(scene.Find("bar"), nullptr);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
