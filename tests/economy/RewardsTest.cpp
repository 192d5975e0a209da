/*
 * Checks the panel that lists rewards and pays them, and the level sheet, which also serves as the
 * level-up celebration. A reward is a line of text with a callback; lines collect on a panel, and
 * their callbacks run when the player takes them. The sheet draws the active hero's level, ratings
 * and held upgrades, so its cases write these into the save before the story starts. A static
 * flag, set before the panel is made, turns the sheet into the celebration.
 */
#include "economy/Inventory.h"
#include "economy/PanelCalls.h"
#include "economy/RewardsTablo.h"
#include "economy/lvlUpPanel.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "missions/NovelFixture.h"
#include "shell/LaungeSystem.h"

namespace {

class Rewards : public NovelFixture {
 protected:
  std::vector<RewardsTablo*> Tablos() { return game->scene().FindObjectsOfType<RewardsTablo>(); }
  // Finds the button by its translated word. The callbacks have run by the end of the wait, while
  // the check that the panel is gone steps one more frame.
  void Take() { Script("tap-text " + LaungeSystem::Word("Забрать") + "\nwait 0.6\n"); }
};

TEST_F(Rewards, LinesPostedTogetherShareOnePanelAndPayInOrder) {
  StartStory();
  std::vector<int> paid;
  Show::Build->Reward("first", [&] { paid.push_back(1); });
  Show::Build->Reward("second", [&] { paid.push_back(2); });
  // An empty callback is allowed: the line is shown like the others and passed over at payment, so
  // three lines leave only 1 and 2 in the list.
  Show::Build->Reward("no callback", {});
  ASSERT_EQ(Tablos().size(), 1u);
  EXPECT_EQ(Tablos()[0]->lines(), 3);
  Seconds(0.6f);
  Script("expect economy.rewards.0 [\"first\", \"second\", \"no callback\"]\n");
  EXPECT_TRUE(paid.empty()) << "nothing is paid before the panel closes";
  Take();
  EXPECT_EQ(paid, (std::vector<int>{1, 2}));
  Frames(1);
  EXPECT_TRUE(Tablos().empty());
}

TEST_F(Rewards, ARewardPostedOverAnotherPanelStartsANewOne) {
  StartStory();
  Show::Build->Reward("under", {});
  Show::Build->LvlUp();  // now the newest child of the panel canvas
  // A line joins an existing rewards panel only while that panel is the newest child; added to the
  // first one here, it would lie hidden under the level panel.
  Show::Build->Reward("over", {});
  EXPECT_EQ(Tablos().size(), 2u);
}

TEST_F(Rewards, ARewardPostedByARewardsCallbackIsNotLost) {
  StartStory();
  int paid = 0;
  // This callback posts while its own panel is paying out. A line added to that panel would go
  // away with it unpaid, so the follow-up needs a new one: the count is 1 after the first taking
  // and 2 after the second.
  Show::Build->Reward("first", [&] {
    ++paid;
    Show::Build->Reward("follow-up", [&] { ++paid; });
  });
  Seconds(0.6f);
  Take();
  ASSERT_EQ(paid, 1);
  Frames(1);
  ASSERT_EQ(Tablos().size(), 1u) << "the follow-up has a panel of its own";
  Seconds(0.6f);
  Take();
  EXPECT_EQ(paid, 2);
}

// --- the level panel ------------------------------------------------------

class LevelSheet : public NovelFixture {
 protected:
  // Uses EXPECT for the count because ASSERT works only in functions that return void.
  lvlUpPanel& OpenSheet() {
    Tap("_buttonLvlUp");
    Frames(1);
    auto panels = game->scene().FindObjectsOfType<lvlUpPanel>();
    EXPECT_EQ(panels.size(), 1u);
    return *panels.back();
  }
  // False for an empty reference as well as for a hidden object.
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(LevelSheet, LocksFallClassByClass) {
  struct Case {
    int lvl;
    bool c, b, a, s;  // lock still in place
  };
  // Level 1 opens C alone, level 3 opens all but S, and level 4 opens everything. Level 7 shows
  // that going past the last class locks nothing again.
  for (const Case& k : {Case{1, false, true, true, true}, Case{3, false, false, false, true},
                        Case{4, false, false, false, false}, Case{7, false, false, false, false}}) {
    StartStory([&](Json& save) { save["Tarvik"]["LVL"] = k.lvl; });
    lvlUpPanel& sheet = OpenSheet();
    EXPECT_FALSE(sheet.celebration());
    EXPECT_EQ(Shown(sheet._close1), k.c) << k.lvl;
    EXPECT_EQ(Shown(sheet._close2), k.b) << k.lvl;
    EXPECT_EQ(Shown(sheet._close3), k.a) << k.lvl;
    EXPECT_EQ(Shown(sheet._close4), k.s) << k.lvl;
  }
}

TEST_F(LevelSheet, TheSheetShowsTheRatingsClampedAndTheUpgradesHeld) {
  StartStory([](Json& save) {
    // Two ratings lie outside the range of a bar on purpose: 1.4 is drawn as 1 and -0.2 as 0,
    // while 0.3 passes unchanged.
    save["Tarvik"]["StatHealth"] = 1.4f;
    save["Tarvik"]["StatDamage"] = 0.3f;
    save["Tarvik"]["StatOrlen"] = -0.2f;
  });
  Script("give-item Сенсор\ngive-item Ядро\n");
  lvlUpPanel& sheet = OpenSheet();
  EXPECT_TRUE(Shown(sheet._title));
  EXPECT_TRUE(Shown(sheet._stat));
  EXPECT_FALSE(Shown(sheet._badge));
  EXPECT_EQ(sheet._titleText->text, "Tarvik");
  EXPECT_FLOAT_EQ(sheet._health->value(), 1.0f);
  EXPECT_FLOAT_EQ(sheet._damage->value(), 0.3f);
  EXPECT_FLOAT_EQ(sheet._repOrlen->value(), 0.0f);
  EXPECT_FLOAT_EQ(SS::sv->Player->StatHealth, 1.4f) << "the rating itself is not limited";
  // The two held upgrades light pictures 2 and 4; the other two stay hidden.
  EXPECT_FALSE(Shown(sheet._item1));
  EXPECT_TRUE(Shown(sheet._item2));
  EXPECT_FALSE(Shown(sheet._item3));
  EXPECT_TRUE(Shown(sheet._item4));
}

TEST_F(LevelSheet, BeforeTheDisplayIsPartOfTheStoryTheBarsAreFixed) {
  StartStory([](Json& save) {
    // With this off, the sheet ignores the saved ratings: health is 0.7 here, yet its bar must
    // read 0.18.
    save["ActiveInterface"] = false;
    save["Tarvik"]["StatHealth"] = 0.7f;
  });
  Script("give-item Сенсор\n");
  Show::IconPlayer->LvlUp();
  Frames(1);
  lvlUpPanel& sheet = *game->scene().FindObjectsOfType<lvlUpPanel>().back();
  const float expected[] = {0.18f, 0.13f, 0.04f, 0.95f, 0.93f};
  const Ref<::Slider>* bars[] = {&sheet._health, &sheet._damage, &sheet._agress, &sheet._resident, &sheet._repOrlen};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ((*bars[i])->value(), expected[i]) << i;
  EXPECT_FALSE(Shown(sheet._item2)) << "no upgrade pictures yet";
}

TEST_F(LevelSheet, VovizIsCalledVirusInRussian) {
  StartStory([](Json& save) { save["Lang"] = 0; }, "ru_RU.UTF-8");
  Script("hero Voviz\n");
  EXPECT_EQ(OpenSheet()._titleText->text, "Вирус");
}

TEST_F(LevelSheet, ACelebrationTurnsTheOldClassIntoTheNew) {
  StartStory([](Json& save) { save["Tarvik"]["LVL"] = 2; });
  // The flag is static and must be up before the panel is made, since it is what separates a
  // celebration from the plain sheet.
  lvlUpPanel::LvlUp = true;
  Show::Build->LvlUp();
  lvlUpPanel& panel = *game->scene().FindObjectsOfType<lvlUpPanel>().back();
  EXPECT_TRUE(panel.celebration());
  // Level 2 is class B, but the panel opens on the class before it, with the letter C and the B
  // lock still in place. About a second later the letter changes and the lock goes.
  EXPECT_EQ(panel._lvl->text, "C");
  EXPECT_FALSE(Shown(panel._close1));
  EXPECT_TRUE(Shown(panel._close2));
  Seconds(1.05f);
  EXPECT_EQ(panel._lvl->text, "B");
  EXPECT_FALSE(Shown(panel._close2));
  Script("tap-text Continue\nwait 0.6\n");
  EXPECT_TRUE(game->scene().FindObjectsOfType<lvlUpPanel>().empty());
}

}  // namespace
