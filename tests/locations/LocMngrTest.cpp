/*
 * Pins the timing and bookkeeping of moves between locations on the scene's clock. A real jump
 * raises an overlay at once, swaps the layout at half a second and raises LocUpdate at one second,
 * while a jump to the shown place skips the overlay and the swap and updates at half a second. The
 * tests read the result from the manager's children, from CrntLoc and BuferLoc, and from the
 * update times the fixture collects. Other tests cover pictures laid over the layout, button
 * switching and calls made after the components are gone.
 */
#include "LocationsFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "locations/Interface.h"
#include "locations/LocationLayout.h"

namespace {

constexpr double kFrame = Game::kFixedStep;

using LocMngrTest = LocationsFixture;

TEST_F(LocMngrTest, SceneStartShowsTheFirstLayoutWithoutOverlayAndUpdatesHalfASecondLater) {
  // A fresh fixture: watch from the very first frame.
  Start();
  std::vector<double> seen;
  // The listener writes to a local vector, so it has to be removed before the test returns.
  auto t = LocMngr::LocUpdate.Add([&] { seen.push_back(Now()); });
  Frames(1);
  const double built = Now();
  EXPECT_EQ(ShownName(), "Start");
  EXPECT_EQ(Overlays(), 0);
  Until(built, 0.5);
  LocMngr::LocUpdate.Remove(t);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0] - built, 0.5, kFrame);
}

TEST_F(LocMngrTest, RealJumpOverlayAtOnceSwapAtHalfSecondUpdateAtOneSecond) {
  Until(Now(), 0.6);  // the start screen's own update is over
  updates.clear();
  // The Ref turns false once its object is destroyed, which lets the test see when the old layout
  // really goes.
  Ref<GameObject> old = Shown().front();
  const double t0 = Now();
  LocMngr::JumpLoc(Location::Portal);
  EXPECT_EQ(Overlays(), 1);
  EXPECT_EQ(Crnt(), 0);
  // One frame before the swap is due: the old layout and the old CrntLoc must both still be there.
  Until(t0, 0.5 - kFrame);
  EXPECT_EQ(Crnt(), 0) << "CrntLoc changes only when the layout is built";
  EXPECT_TRUE(old);
  EXPECT_EQ(Overlays(), 1);
  Until(t0, 0.5);
  EXPECT_EQ(Crnt(), 1);
  // BuferLoc now holds the place just left, 0 for the start screen.
  EXPECT_EQ(LocMngr::BuferLoc, 0);
  EXPECT_EQ(ShownName(), "Portal");
  EXPECT_TRUE(updates.empty());
  Frames(1);
  // The old layout is gone only after one more frame, as destruction is not immediate.
  EXPECT_FALSE(old);
  Until(t0, 1.0);
  ASSERT_EQ(updates.size(), 1u);
  // Half a frame of tolerance pins the update to one exact frame.
  EXPECT_NEAR(updates[0] - t0, 1.0, kFrame / 2);
  Until(t0, 1.2);
  EXPECT_EQ(Overlays(), 0) << "the overlay removes itself";
}

TEST_F(LocMngrTest, JumpToTheShownLocationOnlyRefreshes) {
  Goto(Location::Velgrad);
  updates.clear();
  Ref<GameObject> layout = Shown().front();
  const int bufer = LocMngr::BuferLoc;
  const double t0 = Now();
  LocMngr::JumpLoc(Location::Velgrad);
  EXPECT_EQ(Overlays(), 0);
  Until(t0, 1.5);
  EXPECT_TRUE(layout) << "nothing is rebuilt";
  EXPECT_EQ(LocMngr::BuferLoc, bufer);
  ASSERT_EQ(updates.size(), 1u);
  // Without a fade the update comes after 0.5 seconds instead of 1.0.
  EXPECT_NEAR(updates[0] - t0, 0.5, kFrame / 2);
}

TEST_F(LocMngrTest, ForcedJumpToTheShownLocationRebuildsWithAFade) {
  Goto(Location::HomeKitchen);
  updates.clear();
  Ref<GameObject> layout = Shown().front();
  const double t0 = Now();
  Show::Loc->JumpLoc(static_cast<int>(Location::HomeKitchen), true);
  EXPECT_EQ(Overlays(), 1);
  Until(t0, 0.5);
  Frames(1);
  EXPECT_FALSE(layout);
  EXPECT_EQ(ShownName(), "HomeKitchen");
  // The place left and the place entered are the same, so BuferLoc and CrntLoc both become 6. A
  // plain refresh would have left BuferLoc alone.
  EXPECT_EQ(LocMngr::BuferLoc, 6);
  EXPECT_EQ(Crnt(), 6);
  Until(t0, 1.5);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_NEAR(updates[0] - t0, 1.0, kFrame / 2);
  // The force is for one jump: the next one to the same place refreshes again.
  LocMngr::JumpLoc(Location::HomeKitchen);
  EXPECT_EQ(Overlays(), 0);
}

TEST_F(LocMngrTest, ValuesWithoutATemplateShowTheStartLayoutAndKeepTheValue) {
  for (int value : {25, -1, 100}) {
    // Each round leaves from Portal, which is why BuferLoc must be 1 every time, whatever the odd
    // value was.
    Goto(Location::Portal);
    LocMngr::JumpLoc(value);
    Until(Now(), 1.1);
    EXPECT_EQ(Crnt(), value);
    EXPECT_EQ(ShownName(), "Start") << value;
    EXPECT_EQ(LocMngr::BuferLoc, 1);
  }
  // And every value in range picks its own template.
  for (int value = 1; value <= 24; ++value) {
    EXPECT_EQ(mngr().TemplateFor(value).name, LocationLayout::FileStem(static_cast<Location>(value))) << value;
  }
}

TEST_F(LocMngrTest, SecondJumpDuringAFadeIsDroppedAndTheFirstTargetWins) {
  Until(Now(), 0.6);
  updates.clear();
  const double t0 = Now();
  LocMngr::JumpLoc(Location::Portal);
  Until(t0, 0.2);
  // At 0.2 seconds the first jump has not swapped its layout yet, so CrntLoc still shows the old
  // place and cannot tell that a jump is running.
  LocMngr::JumpLoc(Location::Bar);
  EXPECT_EQ(Overlays(), 1) << "no second overlay for a dropped jump";
  EXPECT_TRUE(Debug::Contains("asked during the jump to 1"));
  // Long enough for a second jump begun at 0.2 to finish as well; it would show up as a second
  // update or as Bar on screen.
  Until(t0, 2.0);
  EXPECT_EQ(Crnt(), 1);
  EXPECT_EQ(ShownName(), "Portal");
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(updates.size(), 1u);
  // The manager is not left half way: the next jump goes through.
  Goto(Location::Bar);
  EXPECT_EQ(ShownName(), "Bar");
  // The place left is Portal, so the dropped jump to Bar left no trace in BuferLoc.
  EXPECT_EQ(LocMngr::BuferLoc, 1);
}

TEST_F(LocMngrTest, FadeJumpLaysAPictureOverAndRemoveLocTakesItAway) {
  Goto(Location::Velgrad);
  Show::Loc->RemoveLocVoid();
  Frames(1);
  ASSERT_EQ(Shown().size(), 1u) << "RemoveLoc with only the layout does nothing";

  const double t0 = Now();
  LocMngr::FadeJump("bg_black");
  EXPECT_EQ(Overlays(), 1);
  Until(t0, 0.5 - kFrame);
  EXPECT_EQ(Shown().size(), 1u);
  Until(t0, 0.5);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1]->GetComponent<Image>()->sprite, "bg_black");
  // A picture is not a location: CrntLoc stays at 4 while it lies over the layout.
  EXPECT_EQ(Crnt(), 4);
  // A refresh keeps it.
  LocMngr::JumpLoc(Location::Velgrad);
  Until(Now(), 0.6);
  EXPECT_EQ(Shown().size(), 2u);
  LocMngr::RemoveLoc();
  Frames(1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(ShownName(), "Velgrad");
  // A jump takes the layout and any picture with it.
  LocMngr::FadeJump("bg_black");
  Until(Now(), 0.6);
  Goto(Location::Portal);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(ShownName(), "Portal");
}

TEST_F(LocMngrTest, FadeImgFadesInFromZeroAndOutFromAnythingElse) {
  struct Case {
    float from, to;
  };
  // The 0.3 case shows that the direction depends on the alpha being exactly zero, not on which
  // end is nearer.
  for (Case c : {Case{0.0f, 1.0f}, Case{0.3f, 0.0f}, Case{1.0f, 0.0f}}) {
    GameObject* o = scene().CreateObject("Picture", Shown().front());
    auto* image = o->AddComponent<Image>();
    image->color.a = c.from;
    Show::FadeImg(*image);
    Until(Now(), 0.5);
    EXPECT_FLOAT_EQ(image->color.a, c.to) << c.from;
  }
}

TEST_F(LocMngrTest, DisableButtonRemembersWhatItSwitchedOffAndEnableButtonRestoresIt) {
  Goto(Location::Velgrad);
  auto buttons = scene().FindObjectsOfType<Button>();
  ASSERT_FALSE(buttons.empty());
  // The list was taken beforehand, so the same buttons are compared after both calls. If
  // EnableButton simply switched on everything, this one would come back on.
  buttons.front()->SetEnabled(false);  // already off: must stay off
  mngr().DisableButton();
  for (Button* b : buttons) EXPECT_FALSE(b->enabled());
  mngr().EnableButton();
  EXPECT_FALSE(buttons.front()->enabled());
  for (std::size_t i = 1; i < buttons.size(); ++i) EXPECT_TRUE(buttons[i]->enabled());
}

}  // namespace

namespace {

// The published operations are statics: once their components are gone
// (the scene left for the arcade) a late call must do nothing.
TEST_F(LocMngrTest, PublishedOperationsOutliveTheirComponentsHarmlessly) {
  // Fetched before anything is destroyed, since the way to the hud leads through its own
  // component.
  GameObject* hud = &Interface::_allGroup->gameObject();
  scene().Destroy(&mngr().gameObject());
  scene().Destroy(hud);
  Frames(1);
  LocMngr::JumpLoc(Location::Portal);
  LocMngr::FadeJump("bg_black");
  LocMngr::RemoveLoc();
  Interface::AllHide();
  Interface::ButtonShow();
  Frames(2);
  EXPECT_FALSE(Show::Loc);
  // CrntLoc still has its starting value, so the late jump did not even begin.
  EXPECT_EQ(Crnt(), 0);
}

}  // namespace
