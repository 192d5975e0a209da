/*
 * Checks the bookkeeping of missions: adding, stepping and completing them, the tracked mission
 * and the map goal that follows from it, the hero switch, and the rows carried out when the arcade
 * reaches a Kepler level. The tests call MissionManager directly or send commands through the
 * script runner, then read the results from the shared saves SS::sv and ST::sv, the log and the
 * save file. StartStory has to come before any of this, since it sets up the story they all work
 * on.
 */
#include <algorithm>

#include "locations/Show.h"
#include "missions/MissionManager.h"
#include "missions/NovelFixture.h"
#include "state/ST.h"

namespace {

class Missions : public NovelFixture {
 protected:
  // Returns a pointer into the active list itself, or null when the mission is not there. Look it
  // up again after every change to the list, as the tests do, because adding or completing a
  // mission can move or remove the record.
  static const MissionsSS* UnderWay(Mission m) {
    for (const MissionsSS& s : SS::sv->ActiveMissions) {
      if (s.Name == m) return &s;
    }
    return nullptr;
  }
  static bool Done(Mission m) {
    const auto& done = SS::sv->CompliteMissions;
    return std::find(done.begin(), done.end(), m) != done.end();
  }
  // The mission must be under way and linked to its block; nothing here checks for null.
  static std::size_t Steps(Mission m) { return UnderWay(m)->MissionBlock->Missions.size(); }
  // The step must be from 0 to Steps(m) - 1, as the index is not checked.
  static Location StepPlace(Mission m, int step) { return UnderWay(m)->MissionBlock->Missions[step].NameLoc; }
};

TEST_F(Missions, StepsRunToTheEndAndACompletedMissionIsAtNoStep) {
  StartStory();
  MissionManager::Add(Mission::ЛютыйГолод);  // Tarvik's, three steps
  // The counting below rests on three steps, 0 to 2: two calls of NextStep reach the last one and
  // the third completes the mission.
  ASSERT_EQ(Steps(Mission::ЛютыйГолод), 3u);
  MissionManager::NextStep(Mission::ЛютыйГолод);
  MissionManager::NextStep(Mission::ЛютыйГолод);
  EXPECT_TRUE(MissionManager::CrntStep(Mission::ЛютыйГолод, 2));
  EXPECT_EQ(SS::sv->CrntGoal, StepPlace(Mission::ЛютыйГолод, 2));

  MissionManager::NextStep(Mission::ЛютыйГолод);  // on the last step: completes
  EXPECT_EQ(UnderWay(Mission::ЛютыйГолод), nullptr);
  // The whole list is compared, so a mission recorded twice would fail as well.
  EXPECT_EQ(SS::sv->CompliteMissions, std::vector<Mission>{Mission::ЛютыйГолод});
  EXPECT_TRUE(Debug::Contains("Миссия завершена"));
  EXPECT_EQ(SS::sv->CrntGoal, Location::Start);  // the goal was recomputed: nothing left
  // Goes one below the first step and one past the last, so a completed mission does not pass for
  // one at step -1 or 3 either.
  for (int step = -1; step < 4; ++step) EXPECT_FALSE(MissionManager::CrntStep(Mission::ЛютыйГолод, step)) << step;
  EXPECT_TRUE(MissionManager::IsComplite(Mission::ЛютыйГолод));
  // A mission counts as contained when it is completed, not only while it is under way.
  EXPECT_TRUE(MissionManager::Cointains(Mission::ЛютыйГолод));

  // No way back: a completed mission is not added again.
  MissionManager::Add(Mission::ЛютыйГолод);
  EXPECT_EQ(UnderWay(Mission::ЛютыйГолод), nullptr);
  // Each change was saved at once.
  EXPECT_EQ(ReadJson("Save.json")["CompliteMissions"], Json::parse("[4]"));
}

TEST_F(Missions, OperationsOnMissionsNotUnderWayChangeNothing) {
  StartStory();
  // The whole save is compared as JSON, so a change to any saved field would show, not just one to
  // the missions.
  const Json before = SS::ToJson();
  MissionManager::SetStep(Mission::КомпасПирата, 1);
  MissionManager::NextStep(Mission::КомпасПирата);
  EXPECT_EQ(SS::ToJson(), before);
  MissionManager::Complite(Mission::КомпасПирата);
  EXPECT_TRUE(SS::sv->CompliteMissions.empty()) << "a mission never added is not recorded as completed";
  EXPECT_FALSE(MissionManager::Cointains(Mission::КомпасПирата));
}

TEST_F(Missions, SetStepTakesAnyIndexAndTheGoalOfAStepBeyondTheLastIsNone) {
  StartStory();
  MissionManager::Add(Mission::КомпасПирата);
  // The index is stored as given, without being clamped to the mission's own steps.
  MissionManager::SetStep(Mission::КомпасПирата, 7);
  EXPECT_TRUE(MissionManager::CrntStep(Mission::КомпасПирата, 7));
  MissionManager::UpdateGoalMap();
  // Location::Start stands for no goal, the same value that remains once the last mission is
  // completed.
  EXPECT_EQ(SS::sv->CrntGoal, Location::Start);
  EXPECT_TRUE(SS::sv->NofifyMission);
}

TEST_F(Missions, TheTrackedMissionIsPerHero) {
  StartStory();
  MissionManager::Add(Mission::ЛютыйГолод);  // Tarvik's: tracked, as the first
  MissionManager::Add(Mission::КомпасПирата);  // Tarvik's again: not tracked
  EXPECT_TRUE(UnderWay(Mission::ЛютыйГолод)->Select);
  // A later mission does not take the tracking away from the first, so the goal stays at the first
  // one's place.
  EXPECT_FALSE(UnderWay(Mission::КомпасПирата)->Select);
  EXPECT_EQ(SS::sv->CrntGoal, StepPlace(Mission::ЛютыйГолод, 0));

  MissionManager::Add(Mission::LostIdentity);  // Voviz's, added while Tarvik plays
  EXPECT_FALSE(UnderWay(Mission::LostIdentity)->Select) << "Tarvik has a tracked mission";

  // Switching alone is not relied on to pick a mission: the goal update that follows selects one
  // for the hero now playing.
  MissionManager::GetPlayer(Player::Voviz);
  MissionManager::UpdateGoalMap();  // Voviz has none tracked: his first one is taken
  EXPECT_TRUE(UnderWay(Mission::LostIdentity)->Select);
  EXPECT_EQ(SS::sv->CrntGoal, StepPlace(Mission::LostIdentity, 0));
  MissionManager::Add(Mission::КулычныеБои);  // Voviz's: his own is tracked now
  EXPECT_FALSE(UnderWay(Mission::КулычныеБои)->Select);
}

// Add looks for a tracked mission of the hero being played, not of the hero the new mission
// belongs to. While Tarvik has none, each mission added is tracked, so both of Voviz's end up
// selected here. Tarvik's own mission is then tracked too, and the goal is taken from it.
TEST_F(Missions, AMissionAddedWhileOnlyTheOtherHeroTracksOneIsTracked) {
  StartStory();
  MissionManager::Add(Mission::LostIdentity);  // Voviz's, while Tarvik plays
  EXPECT_TRUE(UnderWay(Mission::LostIdentity)->Select);
  // Only Tarvik's tracked mission counts, even for another of Voviz's.
  MissionManager::Add(Mission::КулычныеБои);
  EXPECT_TRUE(UnderWay(Mission::КулычныеБои)->Select);
  MissionManager::Add(Mission::ЛютыйГолод);
  EXPECT_TRUE(UnderWay(Mission::ЛютыйГолод)->Select);
  EXPECT_EQ(SS::sv->CrntGoal, StepPlace(Mission::ЛютыйГолод, 0));
}

TEST_F(Missions, TheBadgeShowsInTheNovelOnlyButTheFlagIsSetInBoth) {
  StartStory();
  ASSERT_TRUE(Show::Mission);
  GameObject* badge = Show::Mission->_nofify.get();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->name, "_nofifiMission");
  // Hidden by hand, so that if it is visible later only Add can have shown it.
  badge->SetActive(false);
  // Outside the novel the flag is still raised, but the badge object is left alone.
  SS::sv->CrntScene = CrntScene::FireBall;
  MissionManager::Add(Mission::ЛютыйГолод);
  EXPECT_TRUE(SS::sv->NofifyMission);
  EXPECT_FALSE(badge->activeSelf());
  SS::sv->CrntScene = CrntScene::Novella;
  MissionManager::Add(Mission::КомпасПирата);
  EXPECT_TRUE(badge->activeSelf());
}

// The missions are saved as numbers: 12 is КомпасПирата and 4 is ЛютыйГолод. One record has no
// block and the other names block 3 although its mission is 4, so the link has to be rebuilt from
// Name.
TEST_F(Missions, ASaveWithMissionsByNumberOnlyIsLinkedAgain) {
  StartStory([](Json& save) {
    save["ActiveMissions"] = Json::parse(
        R"([{"Name":12,"MissionBlock":null,"CrntStep":1,"Select":true},{"Name":4,"MissionBlock":3,"CrntStep":0,"Select":false}])");
  });
  EXPECT_TRUE(MissionManager::CrntStep(Mission::КомпасПирата, 1));
  EXPECT_TRUE(MissionManager::CrntStep(Mission::ЛютыйГолод, 0));
  // The block follows the record's Name, 4, and not the 3 that was stored beside it.
  EXPECT_EQ(UnderWay(Mission::ЛютыйГолод)->MissionBlock->Name, Mission::ЛютыйГолод);
  MissionManager::UpdateGoalMap();
  EXPECT_EQ(SS::sv->CrntGoal, StepPlace(Mission::КомпасПирата, 1));
  // And it is written back by number, as it was read.
  SS::Quit();
  // The number written is that of the relinked block, so the 3 from the edited save has become 4.
  EXPECT_EQ(ReadJson("Save.json")["ActiveMissions"][1]["MissionBlock"], 4);
}

// Player is the working record, while Tarvik and Voviz are the stored slots. A switch writes the
// working record to the slot of the hero being left and then loads the other one. Switching to the
// hero already in play must do neither, or the slot would change too early.
TEST_F(Missions, TheHeroSwitchKeepsEachHerosRecordApart) {
  StartStory();
  // After a load Player is a copy of the Tarvik slot, not the slot itself.
  ASSERT_NE(SS::sv->Player, SS::sv->Tarvik);
  // From 100 coins and full health this leaves 70 coins and 0.5 HP, plus two fish and 40
  // experience, all of it only in the working record so far.
  Script("coins -30\nhp -0.5\ngive-item Рыба 2\ngive-exp 40\nwait 2\n");
  MissionManager::GetPlayer(Player::Tarvik);  // the hero already played: nothing changes
  EXPECT_EQ(SS::sv->Tarvik->Coins, 100) << "the slot is written only when the hero is left";

  Script("hero Voviz\n");
  EXPECT_EQ(SS::sv->Player->Name, Player::Voviz);
  EXPECT_EQ(SS::sv->Tarvik->Coins, 70);
  EXPECT_FLOAT_EQ(SS::sv->Tarvik->HP, 0.5f);
  EXPECT_EQ(SS::sv->Player->Coins, 100);
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 1.0f);
  // Tarvik's fish must not follow him into Voviz's record.
  EXPECT_TRUE(SS::sv->Player->ItemsInventory.empty());
  Script("expect economy.hero.expText \"0/100\"\ncoins 500\n");  // the bar shows Voviz now

  Script("hero Tarvik\n");
  EXPECT_EQ(SS::sv->Player->Coins, 70);
  EXPECT_FLOAT_EQ(SS::sv->Player->EXP, 40.0f);
  // Two fish make one inventory entry with a count of 2, not two entries.
  ASSERT_EQ(SS::sv->Player->ItemsInventory.size(), 1u);
  EXPECT_EQ(SS::sv->Player->ItemsInventory[0].Cound, 2);
  // The 100 coins Voviz began with plus the 500 given to him, stored when he was left.
  EXPECT_EQ(SS::sv->Voviz->Coins, 600);
  EXPECT_EQ(SS::sv->Voviz->Name, Player::Voviz);
  Script("expect economy.hero.expText \"40/100\"\n");
}

// --- the arcade's Kepler levels ---------------------------------------------

struct KeplerRow {
  // Printed with each failed check, since the test's own parameter is just a number.
  const char* name;
  int level;
  // Run after StartStory, so it can use the live save.
  std::function<void()> before;  // the story as the arcade finds it
  Player hero;                   // who plays afterwards
  // The complete list expected, so a row that completed some other mission as well would fail.
  std::vector<Mission> completed;
  Mission added;
  bool portal;  // ActivePortal afterwards
};

// The parameter is an index into Rows(), not the row itself.
class KeplerRows : public Missions, public ::testing::WithParamInterface<int> {};

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid throughout a test.
const std::vector<KeplerRow>& Rows() {
  static const std::vector<KeplerRow> rows = {
      {"row2", 3,
       [] {
         MissionManager::GetPlayer(Player::Tarvik);
         MissionManager::Add(Mission::Kep_3lvl_DarkHero);
         MissionManager::SetStep(Mission::Kep_3lvl_DarkHero, 3);
       },
       Player::Voviz, {Mission::Kep_3lvl_DarkHero}, Mission::Kep_4lvl_ВирусШтаб, true},
      {"row3", 4,
       [] {
         MissionManager::GetPlayer(Player::Voviz);
         MissionManager::Add(Mission::Kep_4lvl_ВирусШтаб);
         MissionManager::SetStep(Mission::Kep_4lvl_ВирусШтаб, 4);
       },
       Player::Tarvik, {Mission::Kep_4lvl_ВирусШтаб}, Mission::Kep_5lvl_ТарвикСпасиДев, true},
      {"row4", 5,
       [] {
         // No hero is chosen here because the story already starts with Tarvik.
         MissionManager::Add(Mission::Kep_5lvl_ТарвикСпасиДев);
         MissionManager::SetStep(Mission::Kep_5lvl_ТарвикСпасиДев, 4);
       },
       Player::Voviz, {Mission::Kep_5lvl_ТарвикСпасиДев}, Mission::Kep_6lvl_ВирусПриставка, true},
      {"row5", 6,
       [] {
         MissionManager::GetPlayer(Player::Voviz);
         MissionManager::Add(Mission::Kep_6lvl_ВирусПриставка);
         MissionManager::SetStep(Mission::Kep_6lvl_ВирусПриставка, 4);
       },
       Player::Tarvik, {Mission::Kep_6lvl_ВирусПриставка}, Mission::Kep_7lvl_ТарвикТобас, false},
  };
  return rows;
}

// Each row puts its mission at the step the arcade looks for, then raises the level. In row2
// Kep_3lvl_DarkHero is at step 3 when level 3 is reached: it is completed, Kep_4lvl_ВирусШтаб is
// added at step 0, and the play passes from Tarvik to Voviz.
TEST_P(KeplerRows, ARiseCarriesOutItsRow) {
  const KeplerRow& row = Rows()[GetParam()];
  StartStory();
  row.before();
  Script("kepler " + std::to_string(row.level) + "\n");
  EXPECT_EQ(SS::sv->Player->Name, row.hero) << row.name;
  EXPECT_EQ(SS::sv->CompliteMissions, row.completed) << row.name;
  EXPECT_TRUE(MissionManager::CrntStep(row.added, 0)) << row.name;
  EXPECT_EQ(SS::sv->ActivePortal, row.portal) << row.name;
  EXPECT_TRUE(ST::sv->NewCharacter) << row.name;
  EXPECT_EQ(SS::sv->CrntScene, CrntScene::Novella) << "back in the novel";
}

// The upper bound is exclusive, so indices 0 to 3 run. It has to match the number of rows: a fifth
// row would not be tested, and with fewer rows the index would run past the end.
INSTANTIATE_TEST_SUITE_P(Rows, KeplerRows, ::testing::Range(0, 4));

TEST_F(Missions, TheFirstKeplerRowSendsTarvikToThePortal) {
  StartStory();
  // Voviz is put in play first, so that finding Tarvik afterwards proves the row switched the
  // hero.
  MissionManager::GetPlayer(Player::Voviz);
  MissionManager::Add(Mission::Kepler_2lvl);
  Script("kepler 2\n");
  EXPECT_EQ(SS::sv->Player->Name, Player::Tarvik);
  EXPECT_EQ(SS::sv->CrntLoc, Location::Portal);
  // The condition of the next row is logged as False because Kep_3lvl_DarkHero was never added in
  // this test.
  EXPECT_TRUE(Debug::Contains("CrntStep(Mission.Kep_3lvl_DarkHero,3) = False"));
  EXPECT_TRUE(ST::sv->NewCharacter);
  EXPECT_TRUE(MissionManager::CrntStep(Mission::Kepler_2lvl, 0)) << "row 1 steps no mission";
}

TEST_F(Missions, OnlyTheFirstRowThatAppliesIsCarriedOutAndOnlyInTheArcade) {
  StartStory();
  MissionManager::Add(Mission::Kepler_2lvl);
  MissionManager::Add(Mission::Kep_3lvl_DarkHero);
  MissionManager::SetStep(Mission::Kep_3lvl_DarkHero, 3);
  // Level 3 is high enough for both rows, so only the scene can hold them back in the direct call
  // below.
  ST::sv->LvlKepler = 3;
  MissionManager::UpdateMissions();  // the novel scene: nothing
  EXPECT_FALSE(ST::sv->NewCharacter);
  EXPECT_EQ(SS::sv->CrntLoc, Location::Velgrad);

  Script("kepler 3\n");  // rows 1 and 2 both apply: row 1 only
  EXPECT_EQ(SS::sv->CrntLoc, Location::Portal);
  // The log shows that the second row's condition did hold. Its mission is still not completed, so
  // the row was passed over because the first one had already been carried out.
  EXPECT_TRUE(Debug::Contains("CrntStep(Mission.Kep_3lvl_DarkHero,3) = True"));
  EXPECT_FALSE(MissionManager::IsComplite(Mission::Kep_3lvl_DarkHero));
}

TEST_F(Missions, ALevelBelowTheRowOrAStoryElsewhereChangesNothing) {
  StartStory();
  MissionManager::Add(Mission::Kep_4lvl_ВирусШтаб);
  MissionManager::SetStep(Mission::Kep_4lvl_ВирусШтаб, 4);
  // Taken after the mission is placed at step 4, so the comparison covers only what the two arcade
  // runs do.
  const Json before = SS::ToJson();
  // The story is where row 3 wants it, at step 4, but level 3 is one short. Row 2 would accept the
  // level, but its mission is not under way.
  Script("kepler 3\n");  // row 3 wants level 4
  Script("kepler 1\n");
  EXPECT_EQ(SS::ToJson(), before);
  EXPECT_FALSE(ST::sv->NewCharacter);
}

TEST_F(Missions, TheRunnerNamesTheNearestMissionsForAnUnknownOne) {
  StartStory();
  // One letter differs from КомпасПирата, so that name must appear among the suggestions in the
  // error text.
  EXPECT_EQ(Run("mission add КомпасПирота\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("КомпасПирата"), std::string::npos) << err.str();
  EXPECT_EQ(Run("hero Vovis\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("Voviz"), std::string::npos) << err.str();
}

}  // namespace
