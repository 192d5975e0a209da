/*
 * Drives the scene's Build object directly and checks which panels its calls put on the canvas, in
 * which order, and what ClearCanvas leaves behind. Panels() gives the names in sibling order,
 * lowest first, and the base that stays at child 0 is not among them. Checks that follow a
 * ClearCanvas run a frame first. The clicker hands its callbacks and flags over through statics
 * that outlive a test, so the fixture resets them before each one.
 */
#include "LocationsFixture.h"

#include "dialogs/DialogAutomation.h"
#include "economy/Inventory.h"
#include "economy/RewardsTablo.h"
#include "fights/Clicker.h"
#include "shell/LaungeSystem.h"

namespace {

class BuildTest : public LocationsFixture {
 protected:
  Build& build() { return *Show::Build; }
  void SetUp() override {
    LocationsFixture::SetUp();
    Clicker::NoJump = false;
    Clicker::WinDel = nullptr;
    Clicker::LoseDel = nullptr;
    LocMngr::NoJump = false;
  }
};

TEST_F(BuildTest, MissionsClearsTheBadgeEvenWhenThePanelClosesAtOnce) {
  SS::sv->NofifyMission = true;
  GameObject* badge = Show::Build->_nofify.get();
  ASSERT_NE(badge, nullptr);
  badge->SetActive(true);
  build().Missions();
  EXPECT_FALSE(SS::sv->NofifyMission);
  EXPECT_FALSE(badge->activeSelf());
  ASSERT_EQ(Panels().size(), 1u);
  // Closing in the same frame as the opening leaves the panel no later frame in which to finish
  // clearing the flag.
  build().ClearCanvas();
  Frames(1);
  EXPECT_TRUE(Panels().empty());
  EXPECT_FALSE(SS::sv->NofifyMission);
}

TEST_F(BuildTest, FishWithoutARodOnlyNotifies) {
  build().SliderGame("Рыба", 1);
  Frames(1);
  EXPECT_TRUE(Panels().empty());
  const Json boxes = DialogAutomation::Snapshot(&scene());
  ASSERT_EQ(boxes.size(), 1u) << boxes.dump();
  // Searching the dumped text keeps the check independent of the field that holds the message.
  EXPECT_NE(boxes.dump().find(LaungeSystem::Word("НетУдочки")), std::string::npos) << boxes.dump();
}

TEST_F(BuildTest, SliderGameOpensBeneathThePanelsButAboveTheBase) {
  Inventory::Add("Удочка");
  build().Map();
  build().SliderGame("Рыба", 2);
  EXPECT_EQ(Panels(), (std::vector<std::string>{"SliderGame", "Map"}));
  EXPECT_EQ(build().gameObject().GetChild(0)->name, "Base");
  // Other items need no rod.
  build().ClearCanvas();
  Frames(1);
  // With the rod still held, the next call could not show that a crayfish opens without one.
  Inventory::Remove("Удочка");
  build().SliderGame("Рак", 1);
  EXPECT_EQ(Panels(), (std::vector<std::string>{"SliderGame"}));
}

TEST_F(BuildTest, RewardsGatherInThePanelOnTopAndOpenANewOneOtherwise) {
  std::vector<int> ran;
  build().Reward("a", [&] { ran.push_back(1); });
  build().Reward("b", [&] { ran.push_back(2); });
  ASSERT_EQ(Panels(), (std::vector<std::string>{"RewardsTablo"}));
  // Child 0 is the base, so child 1 is the lowest panel.
  auto* first = build().gameObject().GetChild(1)->GetComponent<RewardsTablo>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lines(), 2);
  build().Map();
  // The Map is now on top, so this reward gets a second RewardsTablo instead of reaching the one
  // underneath.
  build().Reward("c", nullptr);
  EXPECT_EQ(Panels(), (std::vector<std::string>{"RewardsTablo", "Map", "RewardsTablo"}));
}

TEST_F(BuildTest, ClickerSetsTheNoJumpFlagsOnlyWithCallbacksAndClearsTheCanvas) {
  struct Case {
    int callbacks;
    bool noJump;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    // The round before leaves its flags and callbacks set, and those callbacks capture won and
    // lost of a finished iteration by reference.
    LocMngr::NoJump = false;
    Clicker::NoJump = false;
    Clicker::WinDel = nullptr;
    Clicker::LoseDel = nullptr;
    build().Map();
    // With the Map this makes two open panels, so finding the Clicker alone shows that both were
    // cleared.
    build().Reward("x", nullptr);
    int won = 0, lost = 0;
    if (c.callbacks == 0) build().clicker(EnemyEnum::Vesk);
    if (c.callbacks == 1) build().clicker(EnemyEnum::Flower, [&] { ++won; });
    if (c.callbacks == 2) build().clicker(EnemyEnum::Брамсон, [&] { ++won; }, [&] { ++lost; });
    Frames(1);
    EXPECT_EQ(Panels(), (std::vector<std::string>{"Clicker"})) << c.callbacks;
    EXPECT_EQ(LocMngr::NoJump, c.noJump) << c.callbacks;
    EXPECT_EQ(Clicker::NoJump, c.noJump) << c.callbacks;
    EXPECT_EQ(static_cast<bool>(Clicker::WinDel), c.callbacks >= 1);
    EXPECT_EQ(static_cast<bool>(Clicker::LoseDel), c.callbacks == 2);
    // Calling the stored callbacks proves they are the ones passed in: one callback gives won 1
    // and lost 0, two give 1 and 1.
    if (Clicker::WinDel) Clicker::WinDel();
    if (Clicker::LoseDel) Clicker::LoseDel();
    EXPECT_EQ(won, c.callbacks >= 1 ? 1 : 0);
    EXPECT_EQ(lost, c.callbacks == 2 ? 1 : 0);
    build().ClearCanvas();
    Frames(1);
  }
  EXPECT_EQ(Clicker::EnemyName, EnemyEnum::Брамсон);
  EXPECT_EQ(build().gameObject().childCount(), 1) << "ClearCanvas keeps the base";
}

TEST_F(BuildTest, LvlUpAndShopOpenTheirPanels) {
  build().LvlUp();
  build().Shop(false);
  EXPECT_EQ(Panels(), (std::vector<std::string>{"lvlUpPanel", "Shop"}));
}

}  // namespace
