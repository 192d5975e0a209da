/*
 * Checks when the display over a location can be seen and clicked: in a new game, after the
 * unlock, around a dialog, and when a show follows a hide whose fade is still running. Most tests
 * unlock the display first, call the static show and hide functions, then let game time pass
 * before reading the switches and the alpha. The timing is the point, since a hide switches
 * objects off only at the end of its fade. The dialog test goes through the runner instead.
 */
#include "LocationsFixture.h"

#include "dialogs/DialogAutomation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "locations/Interface.h"
#include "shell/LaungeSystem.h"

namespace {

class InterfaceTest : public LocationsFixture {
 protected:
  // Through the group: a hidden display is not found by name or type.
  GameObject& hudObject() { return Interface::_allGroup->gameObject(); }
  Interface& hud() { return *hudObject().GetComponent<Interface>(); }
  float Alpha() { return Interface::_allGroup->alpha; }
  // Needs all three: a bound button, one that is active together with its parents, and one that
  // accepts input. A button inside a hidden display therefore does not count.
  bool Clickable(const Ref<Button>& b) { return b && b->gameObject().activeInHierarchy() && b->IsInteractable(); }
  // A player who has unlocked the display, as after the portal's dialog.
  void Unlock() {
    // Both flags are set before StartInterface runs, so the display is set up as already unlocked.
    SS::sv->ActiveInterface = true;
    SS::sv->ActiveIconPlayer = true;
    hud().StartInterface();
  }
};

// activeSelf reads each button's own switch, so hiding the whole display would not be enough to
// pass.
TEST_F(InterfaceTest, ANewGameShowsNoButtonsUntilTheStoryUnlocksThem) {
  EXPECT_FALSE(hud()._mission->gameObject().activeSelf());
  EXPECT_FALSE(hud()._map->gameObject().activeSelf());
  ASSERT_TRUE(hud()._inventory);
  EXPECT_FALSE(hud()._inventory->gameObject().activeSelf());
  Unlock();
  EXPECT_TRUE(Clickable(hud()._mission));
  EXPECT_TRUE(Clickable(hud()._map));
  EXPECT_TRUE(Clickable(hud()._inventory));
}

// The show comes three frames into the hide's fade. Waiting 1 s goes well past that fade, so an
// end step left over from the hide would have switched the display off by the time it is checked.
TEST_F(InterfaceTest, HideThenShowAtOnceEndsVisibleAndOpaque) {
  Unlock();
  Interface::AllHide();
  EXPECT_FALSE(Clickable(hud()._map));
  Frames(3);
  Interface::AllShow();
  Until(Now(), 1.0);
  EXPECT_TRUE(hudObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(Clickable(hud()._map));
}

// Brackets the 0.5 s fade: one fixed step before its end the object is still on, and two steps
// later, one step past the end, it is off.
TEST_F(InterfaceTest, HideAloneSwitchesTheDisplayOffWhenTheFadeEnds) {
  Unlock();
  Interface::AllHide();
  Until(Now(), 0.5 - Game::kFixedStep);
  EXPECT_TRUE(hudObject().activeSelf());
  Until(Now(), 2 * Game::kFixedStep);
  EXPECT_FALSE(hudObject().activeSelf());
}

TEST_F(InterfaceTest, ADialogHidesTheDisplayAndItsCloseBringsItBack) {
  Unlock();
  Goto(Location::Velgrad);
  ASSERT_EQ(Run("dialog start\nwait 0.6\n"), ScriptRunner::kOk) << err.str();
  EXPECT_FALSE(hudObject().activeSelf());
  ASSERT_EQ(Run("finish-dialog\nwait 1\n"), ScriptRunner::kOk) << err.str();
  EXPECT_TRUE(hudObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(Clickable(hud()._mission));
}

// Before the unlock, the hide and show pair gives back the level-up button alone; the place's
// name, the inventory and the group's alpha stay off. After the unlock the same pair restores
// them.
TEST_F(InterfaceTest, ButtonShowBeforeTheUnlockOnlyBringsBackTheLevelUpButton) {
  ASSERT_TRUE(hud()._buttonLvlUp) << "the economy's level-up button is bound by name";
  Interface::ButtonHide();
  Until(Now(), 0.6);
  EXPECT_FALSE(hud()._buttonLvlUp->interactable);
  Interface::ButtonShow();
  Until(Now(), 0.6);
  EXPECT_TRUE(hud()._buttonLvlUp->interactable);
  EXPECT_FALSE(hud()._nameLoc->interactable);
  EXPECT_FALSE(hud()._inventory->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Interface::_buttonGroup->alpha, 0.0f);

  Unlock();
  Interface::ButtonHide();
  Frames(2);
  Interface::ButtonShow();  // before the hide's fade ends
  Until(Now(), 1.0);
  EXPECT_TRUE(Clickable(hud()._inventory)) << "the hide's end must not switch the inventory off after a show";
  EXPECT_TRUE(hud()._nameLoc->interactable);
  EXPECT_FLOAT_EQ(Interface::_buttonGroup->alpha, 1.0f);
}

TEST_F(InterfaceTest, EveryNamedLocationShowsItsNameAndTheStartScreenNone) {
  EXPECT_FALSE(Interface::_nameLocStatic->activeSelf()) << "the start screen shows no name";
  Goto(Location::HomeKitchen);
  EXPECT_TRUE(Interface::_nameLocStatic->activeSelf());
  EXPECT_EQ(Interface::_nameLocStatic->GetChild(0)->GetComponent<Label>()->text, LaungeSystem::NameLoc());
  // Keeps the comparison above from passing on two empty texts.
  EXPECT_FALSE(LaungeSystem::NameLoc().empty());
  Interface::NameLocOff();
  EXPECT_FALSE(Interface::_nameLocStatic->activeSelf());
}

}  // namespace
