// The predators' path: the abandoned house and the flower behind it, the
// samurai's locked home, and the daughter in danger on Tarvik's fifth errand.
#include <string>

#include "WildFixture.h"
#include "shell/LaungeSystem.h"

namespace {

// Checks what the predators' path does with a tap on either house and with Tarvik's arrival on his
// errand. Tables of prepared states cover which note, fight or place follows a tap; the fixtures
// then start from one fight or question and test its win, loss or refusal. The order matters:
// errands and items are set before the path is entered, the note or question comes next, and a
// fight follows it. Rewards shown in a panel are checked before and after it closes, since closing
// it pays them.
struct HouseCase {
  const char* what;
  const char* prepare;
  const char* note;   // the note the tap shows
  const char* fight;  // the fight it leads to, "" for none
};

void PrintTo(const HouseCase& c, std::ostream* os) { *os << c.what; }

class PathHouse : public WildFixture, public ::testing::WithParamInterface<HouseCase> {};

const HouseCase kHouse[] = {
    {"the Zunkoti key opens the house", "give-item КлючЗункоти\n", "Veltron", "Flower"},
    {"without the key the door stays shut", "", "DoorClose", ""},
    {"Voviz has no key either", "hero Voviz\n", "DoorClose", ""},
};

TEST_P(PathHouse, OnlyTheKeyLetsTheFlowerOut) {
  const HouseCase& c = GetParam();
  Play(c.prepare);
  Enter("PradatoryPath");
  Play("tap ClickHouse\nwait 0.3\n");
  // OpenDialog gives the shown text of a note, so the key from the row goes through Word first; a
  // story dialog, such as the daughter's question, is compared by its name.
  EXPECT_EQ(OpenDialog(), Word(c.note));
  EXPECT_EQ(FightEnemy(), "") << "the note comes first";
  Play("finish-dialog\nwait 1\n");
  EXPECT_EQ(FightEnemy(), c.fight);
}

INSTANTIATE_TEST_SUITE_P(Rows, PathHouse, ::testing::ValuesIn(kHouse));

class PathFlower : public WildFixture {
 protected:
  // The hunger errand and the key have to be there before the tap, as the win is expected to use
  // up both. A failed assertion at the end keeps the test body from running without its fight.
  void SetUp() override {
    WildFixture::SetUp();
    Play("mission add ЛютыйГолод\nmission step ЛютыйГолод 2\ngive-item КлючЗункоти\n");
    Enter("PradatoryPath");
    Play("tap ClickHouse\nwait 0.3\nfinish-dialog\nwait 1\n");
    ASSERT_EQ(FightEnemy(), "Flower");
  }
};

TEST_F(PathFlower, TheWinTradesTheKeyForThePassCardAndEndsTheHunger) {
  // Coins are measured from before the fight, so the 350 is all that the fight and the panel bring
  // together.
  const int coins = SS::sv->Player->Coins;
  const float exp = SS::sv->Player->EXP;
  WinFight();
  EXPECT_EQ(Crnt(), "PradatoryPath");
  EXPECT_EQ(OpenDialog(), Word("VeltronFinish"));
  EXPECT_EQ(Count("ПропускКарта"), 0) << "paid when the reward panel closes";
  Play("finish-dialog\nwait 1\n");
  ASSERT_TRUE(PanelOpen("RewardsTablo"));
  // The panel tells what the key is traded for.
  const Json rewards = game->Snapshot()["economy"]["rewards"];
  ASSERT_FALSE(rewards.empty());
  EXPECT_EQ(rewards.back().at(0).get<std::string>(), LaungeSystem::RewardItem("ПропускКарта"));
  // Measured with the panel still open, to tell its share apart: if the fight gave 7, the total
  // has to be up by 27 once the panel closes.
  const float fightExp = SS::sv->Player->EXP - exp;  // the fight's own experience
  Play("key escape\nwait 0.6\n");
  EXPECT_EQ(Count("ПропускКарта"), 1);
  EXPECT_EQ(Count("КлючЗункоти"), 0);
  EXPECT_TRUE(Completed(Mission::ЛютыйГолод));
  EXPECT_EQ(SS::sv->Player->Coins, coins + 350);
  EXPECT_FLOAT_EQ(SS::sv->Player->EXP, exp + fightExp + 20.0f);
}

TEST_F(PathFlower, ALostFightKeepsTheKeyAndTheErrand) {
  LoseFight();
  Play("wait 4\n");
  EXPECT_EQ(Crnt(), "PradatoryPath");
  EXPECT_EQ(Count("КлючЗункоти"), 1);
  EXPECT_EQ(StepOf(Mission::ЛютыйГолод), 2);
  EXPECT_FALSE(PanelOpen("RewardsTablo"));
}

struct HomeCase {
  const char* what;
  const char* prepare;
  const char* note;   // the note the tap shows, "" for none
  const char* fight;  // the fight it leads to, "" for none
  const char* crnt;   // where the player is afterwards
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.what; }

class PathHome : public WildFixture, public ::testing::WithParamInterface<HomeCase> {};

// The scream needs a hero other than Voviz, the recruit's errand at step 0 and no ЗарвоксГолова in
// hand. The fourth row breaks the last condition and the fifth has the step at 1, so both get the
// locked door instead. Voviz walks in with or without the errand.
const HomeCase kHome[] = {
    {"Voviz walks in", "hero Voviz\n", "", "", "PredatoryHome"},
    {"Voviz walks in with a recruit's errand", "hero Voviz\nmission add ПроверкаНовобранца\n", "", "",
     "PredatoryHome"},
    {"the recruit hears the scream", "mission add ПроверкаНовобранца\n", "СлышимВопль", "Зарвокс", "PradatoryPath"},
    {"Zarvoks' head already taken", "mission add ПроверкаНовобранца\ngive-item ЗарвоксГолова\n", "ЗапертаДверь", "",
     "PradatoryPath"},
    {"the recruit's errand further on", "mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца 1\n",
     "ЗапертаДверь", "", "PradatoryPath"},
    {"no errand at all", "", "ЗапертаДверь", "", "PradatoryPath"},
};

TEST_P(PathHome, OpensOnlyToVovizAndScreamsOnceForTheRecruit) {
  const HomeCase& c = GetParam();
  Play(c.prepare);
  Enter("PradatoryPath");
  Play("tap ClickHome\nwait 1.2\n");
  EXPECT_EQ(Crnt(), c.crnt);
  // An empty note means the tap led inside, so there is no dialog to close and no fight to look
  // for.
  if (std::string(c.note).empty()) return;
  EXPECT_EQ(OpenDialog(), Word(c.note));
  Play("finish-dialog\nwait 1\n");
  EXPECT_EQ(FightEnemy(), c.fight);
}

INSTANTIATE_TEST_SUITE_P(Rows, PathHome, ::testing::ValuesIn(kHome));

class PathZarvoks : public WildFixture {
 protected:
  void SetUp() override {
    WildFixture::SetUp();
    Play("mission add ПроверкаНовобранца\n");
    Enter("PradatoryPath");
    // The wait before finish-dialog lets the note open, and the one after it lets the fight begin.
    Play("tap ClickHome\nwait 0.3\nfinish-dialog\nwait 1\n");
    ASSERT_EQ(FightEnemy(), "Зарвокс");
  }
};

TEST_F(PathZarvoks, TheWinTakesHisHeadAndMovesTheRecruitOn) {
  WinFight();
  EXPECT_EQ(Count("ЗарвоксГолова"), 1);
  EXPECT_EQ(StepOf(Mission::ПроверкаНовобранца), 1);
}

TEST_F(PathZarvoks, TheLossLeavesTheRecruitWhereHeWas) {
  LoseFight();
  EXPECT_EQ(Count("ЗарвоксГолова"), 0);
  EXPECT_EQ(StepOf(Mission::ПроверкаНовобранца), 0);
  EXPECT_EQ(Crnt(), "PradatoryPath");
}

// Tarvik on his way to save the daughter: the path asks him on arrival.
class PathDaughter : public WildFixture {
 protected:
  // Passing through the given place first makes it the one a refusal returns to. The errand is put
  // back to step 3 on each call, so a loop can arrive twice in one game.
  void Arrive(const std::string& from) {
    Play("mission add Kep_5lvl_ТарвикСпасиДев\nmission step Kep_5lvl_ТарвикСпасиДев 3\n");
    Enter(from);
    Enter("PradatoryPath");
    ASSERT_EQ(OpenDialog(), "ДочьВопасности");
  }
};

TEST_F(PathDaughter, NotAskedBeforeOrAfterItsStep) {
  for (int step : {2, 4}) {
    SCOPED_TRACE(step);
    Play("mission add Kep_5lvl_ТарвикСпасиДев\nmission step Kep_5lvl_ТарвикСпасиДев " + std::to_string(step) + "\n");
    Enter("PradatoryPath");
    EXPECT_EQ(OpenDialog(), "");
  }
}

TEST_F(PathDaughter, RefusedSendsThePlayerBackWhereHeCameFrom) {
  for (const char* from : {"Velgrad", "Cave"}) {
    SCOPED_TRACE(from);
    Arrive(from);
    Answer(2);
    Play("wait 1.2\n");
    EXPECT_EQ(Crnt(), from);
    EXPECT_EQ(FightEnemy(), "");
    EXPECT_EQ(StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 3);
  }
}

TEST_F(PathDaughter, RefusedWithNowhereToReturnGoesToTheCity) {
  // The stored place is changed after the arrival, while the question is open; otherwise the
  // refusal would lead back to Cave, as in the test above.
  Arrive("Cave");
  // As after a start on the path itself: the place before is the path.
  LocMngr::BuferLoc = static_cast<int>(Location::PradatoryPath);
  Answer(2);
  Play("wait 1.2\n");
  EXPECT_EQ(Crnt(), "Velgrad");
}

TEST_F(PathDaughter, AcceptedTheMantisAttacks) {
  Arrive("Velgrad");
  Answer(1);
  Play("wait 0.6\n");
  EXPECT_EQ(FightEnemy(), "Богомол");
  EXPECT_EQ(Crnt(), "PradatoryPath");
}

TEST_F(PathDaughter, TheWinIsThankedInTheCity) {
  Arrive("Velgrad");
  Answer(1);
  Play("wait 0.6\n");
  auto& hero = *SS::sv->Player;
  // Zeroed so that the gains checked below are the whole values: 0.2, 0.1 and 0.15.
  hero.StatResident = hero.StatAgress = hero.StatOrlen = 0.0f;
  WinFight();
  EXPECT_EQ(OpenDialog(), "ОтецНапал");
  EXPECT_EQ(Crnt(), "PradatoryPath");
  Through("ОтецНапал");
  Play("wait 0.1\n");
  // The city's talk is on screen while the jump there still runs.
  EXPECT_EQ(TopName(), "ЯНеСделалНичегоПлохого");
  Play("wait 1.2\n");
  EXPECT_EQ(Crnt(), "Velgrad");
  EXPECT_EQ(TopName(), "ЯНеСделалНичегоПлохого");
  // Neither the win nor the jump moves the errand; closing the talk in the city does.
  EXPECT_EQ(StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 3);
  // Read after the fight, so the 50 below is the thanks alone.
  const float exp = hero.EXP;
  Play("finish-dialog\nwait 1\n");
  EXPECT_NEAR(hero.StatResident, 0.2f, 1e-5f);
  EXPECT_NEAR(hero.StatAgress, 0.1f, 1e-5f);
  EXPECT_NEAR(hero.StatOrlen, 0.15f, 1e-5f);
  EXPECT_EQ(StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 4);
  ASSERT_TRUE(PanelOpen("RewardsTablo"));
  EXPECT_FLOAT_EQ(hero.EXP, exp) << "paid when the reward panel closes";
  Play("key escape\nwait 0.6\n");
  EXPECT_FLOAT_EQ(hero.EXP, exp + 50.0f);
  // Past its step, the path no longer asks.
  Enter("PradatoryPath");
  EXPECT_EQ(OpenDialog(), "");
}

TEST_F(PathDaughter, TheLossSendsTarvikToTheCity) {
  // Coming from Cave shows that a loss leads to the city and not back to the last place, as a
  // refusal does.
  Arrive("Cave");
  Answer(1);
  Play("wait 0.6\n");
  LoseFight();
  Play("wait 1.2\n");
  EXPECT_EQ(Crnt(), "Velgrad");
  EXPECT_EQ(StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 3);
}

}  // namespace
