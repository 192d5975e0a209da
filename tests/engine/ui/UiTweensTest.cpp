/*
 * Checks the tween shortcuts for UI widgets through one shared table. A table row knows how to
 * start its tween, read the animated value and name the object the tween depends on. One test runs
 * the rows to completion, another destroys that object halfway; both build fresh widgets for each
 * row and advance time with fixed scene steps. The remaining tests look at slider notifications
 * and at how the two colour shortcuts treat alpha.
 */
#include <functional>
#include <vector>

#include "CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace {

// Tweens here last 0.5 seconds, so 30 steps finish one and 15 reach its middle.
constexpr float kDt = 1 / 60.f;

// One of everything a shortcut can tween.
struct Widgets {
  GameObject* panel;
  Image* image;
  Label* label;
  Slider* slider;
  CanvasGroup* group;
};

// start must match what Make() produces, since it is checked before the tween begins. For vector
// or colour targets, read picks a single component that changes.
struct Case {
  const char* what;
  std::function<Tween(Widgets&)> make;
  std::function<float(Widgets&)> read;
  float start, end;
  std::function<Object*(Widgets&)> owner;  // what the tween must die with
};

const std::vector<Case>& Cases() {
  // The lambdas capture nothing and get their widgets as an argument, so this one static table can
  // serve tests with different scenes.
  static const std::vector<Case> cases = {
      {"Fade", [](Widgets& w) { return UiTweens::Fade(*w.label, 0.0f, 0.5f); },
       [](Widgets& w) { return w.label->color.a; }, 1.0f, 0.0f, [](Widgets& w) -> Object* { return w.label; }},
      {"Color", [](Widgets& w) { return UiTweens::Color(*w.image, {1, 0.2f, 1, 1}, 0.5f); },
       [](Widgets& w) { return w.image->color.g; }, 1.0f, 0.2f, [](Widgets& w) -> Object* { return w.image; }},
      {"FillAmount", [](Widgets& w) { return UiTweens::FillAmount(*w.image, 0.4f, 0.5f); },
       [](Widgets& w) { return w.image->fillAmount; }, 1.0f, 0.4f, [](Widgets& w) -> Object* { return w.image; }},
      {"SliderValue", [](Widgets& w) { return UiTweens::SliderValue(*w.slider, 0.8f, 0.5f); },
       [](Widgets& w) { return w.slider->value(); }, 0.0f, 0.8f, [](Widgets& w) -> Object* { return w.slider; }},
      {"GroupFade", [](Widgets& w) { return UiTweens::GroupFade(*w.group, 0.3f, 0.5f); },
       [](Widgets& w) { return w.group->alpha; }, 1.0f, 0.3f, [](Widgets& w) -> Object* { return w.group; }},
      {"AnchorPos", [](Widgets& w) { return UiTweens::AnchorPos(*w.panel, {0, -60}, 0.5f); },
       [](Widgets& w) { return w.panel->rectTransform().anchoredPosition.y; }, 0.0f, -60.0f,
       [](Widgets& w) -> Object* { return w.panel; }},
      {"SizeDelta", [](Widgets& w) { return UiTweens::SizeDelta(*w.panel, {300, 100}, 0.5f); },
       [](Widgets& w) { return w.panel->rectTransform().sizeDelta.x; }, 100.0f, 300.0f,
       [](Widgets& w) -> Object* { return w.panel; }},
  };
  return cases;
}

class UiTweensTest : public CanvasFixture {
 protected:
  // The components share one panel, with the label on a child. Destroying one component therefore
  // leaves the others alive, while destroying the panel takes them all.
  Widgets Make() {
    Widgets w;
    w.panel = MakeRect("panel", canvas, 0, 0, 100, 100);
    w.image = w.panel->AddComponent<Image>();
    w.group = w.panel->AddComponent<CanvasGroup>();
    w.slider = w.panel->AddComponent<Slider>();
    w.label = scene.CreateObject("label", w.panel)->AddComponent<Label>();
    return w;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Step(kDt);
  }
};

TEST_F(UiTweensTest, EachShortcutMovesItsValueOverTheDuration) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    Widgets w = Make();
    EXPECT_FLOAT_EQ(c.read(w), c.start);
    // Linear easing puts the half-time value exactly midway: the colour row goes from 1 to 0.2 and
    // must read 0.6 after 15 steps.
    Tween tween = c.make(w).SetEase(Ease::Linear);
    Steps(15);
    EXPECT_NEAR(c.read(w), (c.start + c.end) / 2, 1e-3f);
    Steps(15);
    EXPECT_FLOAT_EQ(c.read(w), c.end);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(UiTweensTest, EachShortcutDiesWithItsTarget) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    Widgets w = Make();
    Tween tween = c.make(w);
    // Far short of the 30 steps needed, so the tween is still running when its owner is destroyed.
    Steps(5);
    EXPECT_TRUE(tween.IsActive());
    Object* owner = c.owner(w);
    EXPECT_TRUE(Tweens::IsTweening(owner));
    // The position and size rows belong to the panel object, the others to a component. The cast
    // picks the matching Destroy overload, as the table only gives an Object pointer.
    if (auto* o = dynamic_cast<GameObject*>(owner)) {
      scene.Destroy(o);
    } else {
      scene.Destroy(dynamic_cast<Component*>(owner));
    }
    Steps(2);  // the setter must not run on what is gone (ASan watches)
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(UiTweensTest, ASliderTweenIsHeardByTheSlidersListeners) {
  Widgets w = Make();
  std::vector<float> heard;
  w.slider->onValueChanged->Add([&](float v) { heard.push_back(v); });
  UiTweens::SliderValue(*w.slider, 1.0f, 0.5f).SetEase(Ease::Linear);
  Steps(30);
  // One event per step, as each moves the value by 1/30. The assertion also guards the access to
  // the first element.
  ASSERT_EQ(heard.size(), 30u);
  EXPECT_NEAR(heard[0], 1.0f / 30, 1e-4f);
  EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

TEST_F(UiTweensTest, AFadeKeepsTheColourAndAColourTweenTakesTheAlphaItIsGiven) {
  Widgets w = Make();
  w.image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  UiTweens::Fade(*w.image, 0.5f, 0.5f);
  Steps(30);
  // Only alpha has moved. The comparison is exact, so the tween must land on its end value rather
  // than near it.
  EXPECT_EQ(w.image->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  UiTweens::Color(*w.image, {1, 1, 1, 0.25f}, 0.5f);
  Steps(30);
  EXPECT_EQ(w.image->color, (Color{1, 1, 1, 0.25f}));
}

}  // namespace
