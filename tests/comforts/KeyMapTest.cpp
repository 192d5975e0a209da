/*
 * Feeds key, gamepad and wheel input straight into the interface on a bare canvas and checks where
 * each one ends up: in a named comfort, in a button marked by a KeyBinding, in the focused button,
 * in the held trigger or with the window. SetUp connects the interface to ComfortActions and
 * publishes recorders that write to ran. The tests build the buttons they need, send strokes, and
 * compare ran with their own click counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Label.h"
#include "shell/ComfortActions.h"

namespace {

// A window with the game's key routing: every named comfort the keys may
// run is published as a recorder, as the comforts publish themselves.
class KeyMapTest : public CanvasFixture {
 protected:
  std::vector<std::string> ran;

  void SetUp() override {
    CanvasFixture::SetUp();
    // Hands back what Run reports. The routing depends on the action being offered: with
    // "skip-scene" cleared, Escape presses the dialog's cross itself.
    ui.runAction = [](const std::string& name) { return ComfortActions::Run(name); };
    for (const char* name : {"back", "quick-save", "quick-load", "game-menu", "hide-box", "skip-scene", "voice",
                             "skip-hold", "skip-release"}) {
      ComfortActions::Set(name, [this, name] { ran.push_back(name); });
    }
  }

  void Down(const std::string& key) { ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, key)); }
  void Up(const std::string& key) { ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyUp, key)); }
  // A press and its release, so a held key such as "ctrl" leaves two entries in ran, "skip-hold"
  // and "skip-release", where "f5" leaves one.
  void Stroke(const std::string& key) {
    Down(key);
    Up(key);
  }
};

TEST_F(KeyMapTest, EachComfortKeyAndItsGamepadButtonRunTheirAction) {
  struct Case {
    const char* key;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"f5", {"quick-save"}},
      {"f9", {"quick-load"}},
      {"pageup", {"back"}},
      {"pad-l", {"back"}},
      {"h", {"hide-box"}},
      {"mouse-middle", {"hide-box"}},
      {"v", {"voice"}},
      {"ctrl", {"skip-hold", "skip-release"}},
      {"pad-r", {"skip-hold", "skip-release"}},
      {"pad-start", {"game-menu"}},
      {"x", {}},
  };
  // The last case, "x", has an empty list: a key without a comfort must run nothing.
  for (const Case& c : cases) {
    ran.clear();
    Stroke(c.key);
    EXPECT_EQ(ran, c.ran) << c.key;
  }
}

TEST_F(KeyMapTest, AHeldSkipLastsFromThePressToTheRelease) {
  Down("ctrl");
  EXPECT_EQ(ran, std::vector<std::string>{"skip-hold"});
  Up("ctrl");
  EXPECT_EQ(ran, (std::vector<std::string>{"skip-hold", "skip-release"}));
}

TEST_F(KeyMapTest, EscapeAndBClosePanelsAskToSkipADialogOrOpenTheGameMenu) {
  // Each key goes through three states in turn: nothing open, a dialog, and a panel over the
  // dialog. The order matters, as each state is built on the one before.
  for (const char* key : {"escape", "pad-b"}) {
    // Nothing open: the game menu.
    ran.clear();
    Stroke(key);
    EXPECT_EQ(ran, std::vector<std::string>{"game-menu"}) << key;

    // A dialog open: its ✕ asks through "skip-scene" instead of skipping.
    int dialogClosed = 0;
    Button* cross = MakeButton("Close", 1200, 20, 56, 56);
    cross->onClick->Add([&] { ++dialogClosed; });
    auto* binding = cross->gameObject().AddComponent<KeyBinding>();
    binding->role = KeyBinding::Role::Close;
    binding->action = "skip-scene";
    ran.clear();
    Stroke(key);
    EXPECT_EQ(ran, std::vector<std::string>{"skip-scene"}) << key;
    EXPECT_EQ(dialogClosed, 0) << key;

    // A panel over it: the panel's own close.
    int panelClosed = 0;
    Button* close = MakeButton("PanelClose", 600, 300, 80, 80);
    close->onClick->Add([&] { ++panelClosed; });
    // This binding has the Close role but no action, so the key clicks the button directly. Being
    // the newer of the two, it is chosen before the cross, and "skip-scene" does not run.
    close->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
    ran.clear();
    Stroke(key);
    EXPECT_TRUE(ran.empty()) << key;
    EXPECT_EQ(panelClosed, 1) << key;

    scene.Destroy(&close->gameObject());
    scene.Destroy(&cross->gameObject());
    // Both buttons have to be gone before the next key's round, which starts with nothing open and
    // expects the game menu.
    scene.Step(1.0f / 60.0f);
  }
}

TEST_F(KeyMapTest, TheDialogsCrossIsPressedWhileNobodyOffersTheSkip) {
  // With the comfort withdrawn the binding's action finds nobody to run it, and the key falls back
  // to the cross's own click.
  ComfortActions::Clear("skip-scene");
  int closed = 0;
  Button* cross = MakeButton("Close", 1200, 20, 56, 56);
  cross->onClick->Add([&] { ++closed; });
  auto* binding = cross->gameObject().AddComponent<KeyBinding>();
  binding->role = KeyBinding::Role::Close;
  binding->action = "skip-scene";
  Stroke("escape");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ran.empty());
}

TEST_F(KeyMapTest, EnterAndAPressTheFocusedButtonElseTheDialogsNext) {
  int next = 0, first = 0, second = 0;
  Button* box = MakeButton("TextBox", 40, 470, 1200, 210);
  box->onClick->Add([&] { ++next; });
  box->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Advance;
  MakeButton("ChoiceA", 200, 100, 400, 60)->onClick->Add([&] { ++first; });
  MakeButton("ChoiceB", 200, 200, 400, 60)->onClick->Add([&] { ++second; });

  Stroke("enter");  // no focus yet: the dialog moves on
  EXPECT_EQ(next, 1);
  Stroke("tab");    // ChoiceA (the top one)
  // Focus moves from ChoiceA to ChoiceB, pad-a presses it (second is 1), "up" returns to ChoiceA
  // and Enter presses that (first is 1). The dialog's count stays at 1 all the while.
  Stroke("pad-down");
  Stroke("pad-a");
  Stroke("up");
  Stroke("enter");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(next, 1);
  Stroke("space");  // Space stays the dialog's, focus or not
  EXPECT_EQ(next, 2);
}

TEST_F(KeyMapTest, TheWheelTurnedUpOverTheDialogBoxGoesBack) {
  Button* box = MakeButton("TextBox", 40, 470, 1200, 210);
  box->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Advance;
  MakeButton("Elsewhere", 40, 40, 200, 200);
  // The point (300, 550) lies in the box, which spans 40 to 1240 across and 470 to 680 down; (100,
  // 100) lies in the other button.
  Wheel(Pixel(300, 550), -1.0f);  // down: nothing
  Wheel(Pixel(100, 100), 1.0f);   // up, but not over the box
  EXPECT_TRUE(ran.empty());
  Wheel(Pixel(300, 550), 1.0f);
  EXPECT_EQ(ran, std::vector<std::string>{"back"});
}

TEST_F(KeyMapTest, TheRightTriggerHoldsTheArcadesGun) {
  EXPECT_FALSE(Input::FireHeld());
  Down("pad-rt");
  EXPECT_TRUE(Input::FireHeld());
  // The trigger counts as fire alone. If it also held the pointer, shooting would press whatever
  // button is under it.
  EXPECT_FALSE(Input::PointerHeld());  // no tap reaches the interface
  Up("pad-rt");
  EXPECT_FALSE(Input::FireHeld());
}

TEST_F(KeyMapTest, TheWindowStillGetsTheKeysTheMapLeavesAlone) {
  std::string windowKey;
  ui.onWindowKey = [&](const std::string& k) { windowKey = k; };
  Stroke("f11");
  EXPECT_EQ(windowKey, "f11");
  // Emptied so that the check after F5 can't see the old "f11". F5 belongs to a comfort and must
  // not reach the window as well.
  windowKey.clear();
  Stroke("f5");
  EXPECT_EQ(windowKey, "");
}

}  // namespace
