/*
 * Sends raw pointer and key events into the UI system and checks which button reacts, if any. Most
 * tests count clicks through listeners while overlap, groups, locks and destruction change who may
 * receive them. Later siblings are drawn on top and are asked first, which is what the expected
 * counts rest on. The last two tests turn to output instead: pixel rectangles, the snapshot and
 * drawn text.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace {

// A 1280x720 window: one reference unit is one pixel.
class UiInput : public CanvasFixture {
 protected:

  // Hides the fixture's own Tap. Positions here are window pixels, and down and up arrive at the
  // same point within one frame.
  void Tap(glm::vec2 at) {
    ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerDown, at));
    ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerUp, at));
  }
};

TEST_F(UiInput, ATapGoesToTheTopmostButtonOnly) {
  int below = 0, above = 0;
  MakeButton("below", 100, 100, 200, 100)->onClick->Add([&] { ++below; });
  MakeButton("above", 150, 120, 200, 100)->onClick->Add([&] { ++above; });
  // The rectangles overlap from (150, 120) to (300, 200); this point lies inside, the next one
  // left of and above it.
  Tap({160, 130});  // both rects
  Tap({110, 110});  // only "below"
  Tap({900, 600});  // nothing
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(UiInput, APanelCoversButtonsUnderIt) {
  int clicks = 0;
  MakeButton("b", 100, 100, 200, 100)->onClick->Add([&] { ++clicks; });
  GameObject* panel = scene.CreateObject("panel", canvas);
  panel->rectTransform().Stretch();
  // The panel has no listener, yet its graphic is enough to stop the tap from reaching the button.
  panel->AddComponent<Image>();  // a plain backdrop catches taps
  Tap({150, 150});
  EXPECT_EQ(clicks, 0);
  panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;  // now taps fall through
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, SharedClickEventFiresOncePerClick) {
  Button* a = MakeButton("a", 0, 0, 100, 100);
  Button* b = MakeButton("b", 200, 0, 100, 100);
  // Both buttons now hold the same event, so the listener added through a below is also heard from
  // b. Each click must raise it once, not once per button.
  b->onClick = a->onClick;  // the same event object
  int heard = 0;
  a->onClick->Add([&] { ++heard; });
  Tap({50, 50});
  EXPECT_EQ(heard, 1);
  Tap({250, 50});
  EXPECT_EQ(heard, 2);
}

TEST_F(UiInput, NonInteractableAndLockedGroupsDoNotReact) {
  int clicks = 0;
  GameObject* group = scene.CreateObject("group", canvas);
  group->rectTransform().Stretch();
  Button* b = MakeButton("b", 0, 0, 100, 100, group);
  b->onClick->Add([&] { ++clicks; });
  b->interactable = false;
  Tap({50, 50});
  b->interactable = true;
  auto* cg = group->AddComponent<CanvasGroup>();
  cg->interactable = false;
  Tap({50, 50});
  // Called while the group is still locked, so this must not count either.
  b->Click();  // code clicks respect the same rules
  EXPECT_EQ(clicks, 0);
  cg->interactable = true;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, AClickNeedsPressAndReleaseOnTheSameButton) {
  int a = 0, b = 0;
  MakeButton("a", 0, 0, 100, 100)->onClick->Add([&] { ++a; });
  MakeButton("b", 500, 0, 100, 100)->onClick->Add([&] { ++b; });
  ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerDown, {50, 50}));
  EXPECT_TRUE(Input::PointerHeld());
  // Released over the other button: the press belongs to "a" and the release to "b", so neither
  // may click.
  ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerUp, {550, 50}));
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(a + b, 0);
}

TEST_F(UiInput, KeysReachTheTopmostBoundButton) {
  int next1 = 0, next2 = 0, closed = 0;
  Button* first = MakeButton("next1", 0, 0, 10, 10);
  first->onClick->Add([&] { ++next1; });
  first->gameObject().AddComponent<KeyBinding>();
  Button* second = MakeButton("next2", 0, 0, 10, 10);  // drawn later: on top
  second->onClick->Add([&] { ++next2; });
  second->gameObject().AddComponent<KeyBinding>();
  Button* close = MakeButton("close", 0, 0, 10, 10);
  close->onClick->Add([&] { ++closed; });
  // This button is drawn last, above the other two, yet "space" must pass it by: the role is
  // matched before the order counts.
  close->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  std::string windowKey;
  ui.onWindowKey = [&](const std::string& k) { windowKey = k; };

  ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, "space"));
  // With the top button gone, the same kind of key falls to the next one below, so each of the two
  // ends with a single click.
  second->gameObject().SetActive(false);
  ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, "enter"));
  ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, "escape"));
  // No button is bound to this key, so it ends up at the window's callback.
  ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, "f11"));
  EXPECT_EQ(next2, 1);
  EXPECT_EQ(next1, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(windowKey, "f11");
}

TEST_F(UiInput, AButtonDestroyedByItsClickTakesNoSecondClickOfTheFrame) {
  struct Case {
    const char* how;
    bool byKey;
  };
  for (const Case& k : {Case{"tap", false}, Case{"key", true}}) {
    int bought = 0;
    Button* buy = MakeButton("buy", 100, 100, 200, 100);
    buy->gameObject().AddComponent<KeyBinding>();
    // Captures the pointer by value, while the counter is captured by reference and outlives both
    // events.
    buy->onClick->Add([&, buy] {
      ++bought;
      // The object stays in the scene until the frame ends, so the second event can still come
      // across it and must be turned away.
      scene.Destroy(&buy->gameObject());
    });
    for (int i = 0; i < 2; ++i) {  // two events queued in one frame
      if (k.byKey) {
        ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, "enter"));
      } else {
        Tap({150, 150});
      }
    }
    EXPECT_EQ(bought, 1) << k.how;
    // Clears out the destroyed button before the next case creates another with the same name and
    // place.
    scene.Step(1.0f / 60.0f);
  }
}

TEST_F(UiInput, LayoutFollowsTheWindowSize) {
  MakeButton("b", 100, 100, 200, 100);
  ui.SetWindowSize({1920, 1080});  // factor 1.5
  GameObject* b = scene.Find("b");
  const auto entries = ui.Layout(scene);
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const UiSystem::Entry& e) { return e.object == b; });
  ASSERT_NE(it, entries.end());
  // Entries are in window pixels, 1.5 times the authored numbers; the snapshot below reports the
  // same button in reference units.
  EXPECT_EQ(it->pixels, (PixelRect{150, 150, 300, 150}));
  const Json snap = ui.Snapshot(scene);
  // Index 1, because the canvas itself comes first.
  EXPECT_EQ(snap[1]["path"], "Canvas/b");
  EXPECT_EQ(snap[1]["rect"].dump(), "[100.0,100.0,200.0,100.0]");
  EXPECT_EQ(snap[1]["interactable"], true);
}

TEST_F(UiInput, GroupsFadeWhatIsBelow) {
  GameObject* group = scene.CreateObject("group", canvas);
  group->rectTransform().Stretch();
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* text = scene.CreateObject("text", group);
  text->rectTransform().Stretch();
  auto* label = text->AddComponent<Label>();
  label->text = "Привет";
  label->color.a = 0.5f;
  ui.Draw(scene, {});
  ASSERT_EQ(renderer.texts.size(), 1u);
  // The label's own alpha times the group's: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(renderer.texts[0].color.a, 0.25f);
  EXPECT_EQ(renderer.texts[0].text, "Привет");
}

}  // namespace
