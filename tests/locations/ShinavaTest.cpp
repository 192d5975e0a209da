// Shinava: when Strell waits outside, the recruit check's talks at the
// command post, and the answer about Vernak that pays and decides whether
// the bandit Don waits at the dump.
#include <string>
#include <vector>

#include "BarFixture.h"

namespace {

// Follows the recruit check through Shinava by putting the game at a chosen stage and then looking
// or tapping. Rows of the first two tables carry script text that is played before the place is
// entered, so the visit starts from the prepared state. They cover who waits outside and which
// talk the command post gives; the third table covers the last answer, its pay and the bandit at
// the dump.
const std::string kCheckAt = "mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца ";
// Plays the briefing to its end so that it counts as heard. Where both strings are used it goes
// before kCheckAt, whose step then has the last word. Both must stay above the tables, which are
// built from them in order of definition when the program starts.
const std::string kBriefed = "dialog ПроверкаНовобранца\nfinish-dialog\nwait 1.2\n";

// --- Strell -----------------------------------------------------------------

struct StrellCase {
  const char* what;
  std::string prepare;
  bool strell;
};

void PrintTo(const StrellCase& c, std::ostream* os) { *os << c.what; }

class StrellSight : public BarFixture, public ::testing::WithParamInterface<StrellCase> {};

// kCheckAt ends in a space and waits for the step number and a line break, so adding 2 puts the
// check at step 2, where Strell is away. Completing the check removes him too.
const StrellCase kStrell[] = {
    {"Tarvik before the check", "", true},
    {"the head wanted", kCheckAt + "0\n", true},
    {"the head brought", kCheckAt + "1\n", true},
    {"away at the bar", kCheckAt + "2\n", false},
    {"back with the answer", kCheckAt + "3\n", true},
    {"the check over", "mission add ПроверкаНовобранца\nmission complete ПроверкаНовобранца\n", false},
    {"never for Voviz", "hero Voviz\n", false},
    {"never for Voviz, the check under way", "hero Voviz\n" + kCheckAt + "0\n", false},
};

TEST_P(StrellSight, WaitsForTarvikWhileTheCheckNeedsHim) {
  Play(GetParam().prepare);
  Enter("Shinava");
  EXPECT_EQ(Shown("_strell"), GetParam().strell);
  EXPECT_EQ(game->Snapshot()["hud"]["name"], "Outskirts of Shinawa");
}

INSTANTIATE_TEST_SUITE_P(Rows, StrellSight, ::testing::ValuesIn(kStrell));

class ShinavaPlace : public BarFixture {};

TEST_F(ShinavaPlace, StrellLeavesOnTheRefreshAfterTheHeadIsHandedIn) {
  // kBriefed is needed here, as otherwise the tap would bring the briefing and leave the step at
  // 1.
  Play(kBriefed + kCheckAt + "1\ngive-item ЗарвоксГолова\n");
  Enter("Shinava");
  ASSERT_TRUE(Shown("_strell"));
  Play("tap ClickHome\nwait 0.3\nfinish-dialog\nwait 1.2\n");
  EXPECT_EQ(StepOf(Mission::ПроверкаНовобранца), 2);
  EXPECT_FALSE(Shown("_strell"));
}

// --- ClickHome, row by row --------------------------------------------------

struct HomeCase {
  const char* what;
  std::string prepare;
  const char* dialog;  // "" when the tap does nothing
  int stepAfter;       // of the check after the dialog's close; -1 when not active
  int heads;           // "ЗарвоксГолова" held afterwards
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.what; }

class CommandPost : public BarFixture, public ::testing::WithParamInterface<HomeCase> {};

// The number in a name is the rule the row meets. The briefing goes before the rest: with step 1
// and a head but no briefing, both stay as they are. Handing in moves the step from 1 to 2 and
// takes one head, so two leave one.
const HomeCase kHome[] = {
    {"1: the first visit gives the task", "", "ПроверкаНовобранца", 0, 0},
    {"1: the briefing not yet heard comes first", kCheckAt + "1\ngive-item ЗарвоксГолова\n", "ПроверкаНовобранца", 1,
     1},
    {"2: the task repeated", kBriefed + kCheckAt + "0\n", "ВопросЗарвокс", 0, 0},
    {"3: the head handed in", kBriefed + kCheckAt + "1\ngive-item ЗарвоксГолова\n", "ЗарвоксУбит", 2, 0},
    {"3: one head of two handed in", kBriefed + kCheckAt + "1\ngive-item ЗарвоксГолова 2\n", "ЗарвоксУбит", 2, 1},
    {"no rule: away at the bar", kBriefed + kCheckAt + "2\n", "", 2, 0},
    {"no rule: the check over", kBriefed + "mission add ПроверкаНовобранца\nmission complete ПроверкаНовобранца\n",
     "", -1, 0},
};

TEST_P(CommandPost, StartsTheTalkOfTheStage) {
  const HomeCase& c = GetParam();
  Play(c.prepare);
  Enter("Shinava");
  Play("tap ClickHome\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), c.dialog);
  // Played in the rows without a talk as well, where the step and the heads must stay as they
  // were.
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_EQ(StepOf(Mission::ПроверкаНовобранца), c.stepAfter);
  EXPECT_EQ(Count("ЗарвоксГолова"), c.heads);
  EXPECT_EQ(Crnt(), "Shinava");
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandPost, ::testing::ValuesIn(kHome));

// --- the answer about Vernak --------------------------------------------------

struct AnswerCase {
  const char* what;
  int choice;  // 1 = yes
  int coins, exp;
  float resident;
  bool don;  // SS.sv.DonActive afterwards
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

class Vernak : public BarFixture, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  // Taps through the dialog up to its question.
  void ToTheChoice() {
    // Stops at the choice or when no dialog is left; the limit of 60 keeps a talk that gets stuck
    // from looping forever.
    for (int i = 0; i < 60; ++i) {
      const Json dialogs = game->Snapshot()["dialogs"];
      if (dialogs.empty() || !dialogs.back()["choices"].empty()) return;
      Play("advance\n");
    }
  }
};

const AnswerCase kAnswers[] = {
    {"yes keeps Don away", 1, 600, 40, 0.15f, false},
    {"no lets Don go", 2, 400, 25, 0.08f, true},
};

TEST_P(Vernak, TheAnswerPaysCompletesTheCheckAndDecidesTheBandit) {
  const AnswerCase& c = GetParam();
  Play(kBriefed + kCheckAt + "3\n");
  // Set the other way, so the answer is seen to change it.
  SS::sv->DonActive = !c.don;
  Enter("Shinava");
  Play("tap ClickHome\nwait 0.3\n");
  ASSERT_EQ(OpenDialog(), "УзналОВернак");
  ToTheChoice();
  // A copy, because the hero behind the pointer changes when the reward is taken; the later state
  // can be read through a reference.
  const SS::Save::Hero before = *SS::sv->Player;
  const float exp = TotalExp();
  Play("choose " + std::to_string(c.choice) + "\nfinish-dialog\nwait 1.2\n");
  // Coins come first, then experience; for the yes row that is 600 and 40.
  EXPECT_EQ(RewardLines(), (std::vector<std::string>{LaungeSystem::RewardCoins(c.coins), LaungeSystem::RewardExp(c.exp)}));
  // All of it waits for the reward to be taken.
  EXPECT_EQ(SS::sv->DonActive, !c.don);
  EXPECT_EQ(StepOf(Mission::ПроверкаНовобранца), 3);
  TakeReward();
  Play("wait 1.2\n");
  const SS::Save::Hero& after = *SS::sv->Player;
  EXPECT_EQ(SS::sv->DonActive, c.don);
  EXPECT_EQ(after.Coins, before.Coins + c.coins);
  EXPECT_FLOAT_EQ(TotalExp(), exp + static_cast<float>(c.exp));
  EXPECT_NEAR(after.StatResident, before.StatResident + c.resident, 1e-5f);
  EXPECT_TRUE(Completed(Mission::ПроверкаНовобранца));
  // The dump shows its bandit as the answer decided.
  Enter("Dump");
  EXPECT_EQ(Shown("_don"), c.don);
}

INSTANTIATE_TEST_SUITE_P(Rows, Vernak, ::testing::ValuesIn(kAnswers));

}  // namespace
