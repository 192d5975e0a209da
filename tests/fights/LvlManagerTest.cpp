/*
 * Feeds experience to the level manager in a running story and checks the level, the remainder,
 * the level-up panels and the bar's text that follow. The first test lets the whole sequence play
 * out and reads the end state, while the other two stop at chosen moments, so their waits are tied
 * to the timing of the bar and the panels.
 */
#include "economy/lvlUpPanel.h"
#include "fights/LvlManager.h"
#include "missions/NovelFixture.h"

namespace {

class LevelUps : public NovelFixture {
 protected:
  std::vector<lvlUpPanel*> Panels() { return game->scene().FindObjectsOfType<lvlUpPanel>(); }
};

TEST_F(LevelUps, ExperienceCarriesOverEachLevelUp) {
  struct Case {
    int lvl;
    float exp;
    float gain;
    int lvlAfter;
    float expAfter;
    int panels;
  };
  const Case cases[] = {
      {1, 0, 240, 2, 140, 1},  // the example of the design: 140 of 180
      {1, 0, 100, 2, 0, 1},    // exactly the threshold
      {1, 99, 0.5f, 1, 99.5f, 0},
      {1, 50, 230, 3, 0, 2},  // 280 = 100 + 180: two levels at once
      {3, 0, 319, 3, 319, 0},  // level 3 needs 320 ...
      {4, 300, 20, 5, 0, 1},   // ... and so does every level after it
  };
  // A fresh story per case keeps panels and experience from leaking into the next one. The values
  // go in under Tarvik and are read back through Player.
  for (const Case& c : cases) {
    StartStory([&](Json& save) {
      save["Tarvik"]["LVL"] = c.lvl;
      save["Tarvik"]["EXP"] = c.exp;
    });
    ASSERT_TRUE(LvlManager::Static);
    LvlManager::Static->GetExp(c.gain);
    // Panels open one after another, so the wait grows with their number: 1.5 s for none, 5.5 s
    // for two.
    Seconds(2.0f * c.panels + 1.5f);
    EXPECT_EQ(SS::sv->Player->LVL, c.lvlAfter) << c.lvl << "+" << c.gain;
    EXPECT_FLOAT_EQ(SS::sv->Player->EXP, c.expAfter) << c.lvl << "+" << c.gain;
    EXPECT_EQ(Panels().size(), static_cast<std::size_t>(c.panels)) << c.lvl << "+" << c.gain;
    EXPECT_EQ(LvlManager::Static->maxExp(), LvlManager::MaxExp(c.lvlAfter));
  }
}

TEST_F(LevelUps, TwoLevelsOpenTwoCelebrationsOneAfterTheOther) {
  StartStory();
  Script("give-exp 280\n");
  // The full bar is shown for a second, then the first panel opens.
  Seconds(0.9f);
  EXPECT_TRUE(Panels().empty());
  EXPECT_EQ(SS::sv->Player->LVL, 2);
  Seconds(0.2f);
  ASSERT_EQ(Panels().size(), 1u);
  EXPECT_TRUE(Panels()[0]->celebration());
  EXPECT_EQ(SS::sv->Player->LVL, 3) << "the second level-up has begun";
  Seconds(1.0f);
  ASSERT_EQ(Panels().size(), 2u);
  EXPECT_TRUE(Panels()[1]->celebration());
  EXPECT_FALSE(lvlUpPanel::LvlUp) << "each panel took its flag";
  // Each celebration raised the two ratings once.
  EXPECT_NEAR(SS::sv->Player->StatHealth, 0.10f, 1e-6);
  EXPECT_NEAR(SS::sv->Player->StatDamage, 0.10f, 1e-6);
  Seconds(1.2f);
  Script("expect economy.levelPanels.1.letter \"A\"\nexpect economy.hero.expText \"0/320\"\n");
}

TEST_F(LevelUps, TheBarTextShowsTheOldThresholdWhileTheBarFills) {
  StartStory();
  // 240 from level 1 passes the threshold of 100 and leaves 140 of the next 180; the new pair may
  // appear only once the bar has filled.
  Script("give-exp 240\nframes 2\nexpect economy.hero.expText \"100/100\"\nwait 1.2\n"
         "expect economy.hero.expText \"140/180\"\nwait 1.2\nexpect save.Player.LVL 2\n");
}

}  // namespace
