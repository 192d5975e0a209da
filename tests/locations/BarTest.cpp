// The bar: the street's door, the barman at each stage of the fist-fight
// ladder and of Tarvik's recruit check, and the ring, where each step's
// fight starts by itself and its outcome pays, moves the ladder on or not,
// and leads back to the bar.
#include <string>
#include <vector>

#include "BarFixture.h"

namespace {

// Adds to the bar fixture a way to ask for a running fight and a wait that ends on the frame a
// place appears, from which short delays can be measured.
class BarPlace : public BarFixture {
 protected:
  bool Fighting() const { return !Enemy().empty(); }
  // Plays frames until the jump under way has built `place` (at most 3 s).
  void UntilShown(const std::string& place) {
    // Advances a frame at a time, since a fixed wait would overshoot the arrival. The assertion
    // afterwards tells an arrival from a loop that ran out.
    for (int i = 0; i < 180 && game->Snapshot()["location"]["shown"] != place; ++i) Play("frames 1\n");
    ASSERT_EQ(game->Snapshot()["location"]["shown"], place);
  }
};

// --- the barman's presence --------------------------------------------------

struct SightCase {
  const char* what;
  const char* prepare;
  bool barman;
};

void PrintTo(const SightCase& c, std::ostream* os) { *os << c.what; }

class BarmanSight : public BarPlace, public ::testing::WithParamInterface<SightCase> {};

// For Tarvik the barman is there at step 2 of the check and absent in the other rows, before,
// between and after. Voviz finds him with or without the ladder.
const SightCase kSights[] = {
    {"Tarvik before the recruit check", "", false},
    {"Tarvik bringing the head", "mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца 1\n", false},
    {"Tarvik asking about Vernak", "mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца 2\n", true},
    {"Tarvik with the answer", "mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца 3\n", false},
    {"Tarvik after the check",
     "mission add ПроверкаНовобранца\nmission complete ПроверкаНовобранца\n", false},
    {"Voviz finds him as the room has him", "hero Voviz\n", true},
    {"Voviz after the ladder", "hero Voviz\nmission add КулычныеБои\nmission complete КулычныеБои\n", true},
};

// The state is prepared before entering, so the first look tests the rule on arrival and the
// second tests it on a repeated jump to the same place.
TEST_P(BarmanSight, FollowsTheRecruitCheck) {
  Play(GetParam().prepare);
  Enter("Bar");
  EXPECT_EQ(Shown("_barman"), GetParam().barman);
  // A refresh applies the same rule.
  Play("goto Bar\nwait 1.2\n");
  EXPECT_EQ(Shown("_barman"), GetParam().barman);
}

INSTANTIATE_TEST_SUITE_P(Rows, BarmanSight, ::testing::ValuesIn(kSights));

TEST_F(BarPlace, TheBarmanAppearsForTarvikOnceTheCheckSendsHim) {
  Play("mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца 1\n");
  Enter("Bar");
  ASSERT_FALSE(Shown("_barman"));
  // The step changes while the hero is in the room, and jumping to the bar again is what applies
  // the rule to the new step.
  Play("mission step ПроверкаНовобранца 2\ngoto Bar\nwait 1.2\n");
  EXPECT_TRUE(Shown("_barman"));
}

// --- ClickBarman, row by row ------------------------------------------------

struct BarmanCase {
  const char* what;
  std::string prepare;
  const char* dialog;  // "" when the tap does nothing
  const char* after;   // the place the dialog's close leads to
  Mission mission;
  int stepAfter;  // of `mission`; -1 when it is completed
};

void PrintTo(const BarmanCase& c, std::ostream* os) { *os << c.what; }

class BarmanTalk : public BarPlace, public ::testing::WithParamInterface<BarmanCase> {};

// Plays the introduction outside the barman's talk, so that it counts as heard. It has to stay
// above kTalks, whose rows join it to other strings while the globals are initialised from top to
// bottom.
const std::string kHeard = "dialog КулачныеБоиНачало\nfinish-dialog\nwait 1.2\n";
// Switches to Voviz and adds the mission before setting its step, so a row can start at any stage
// of the ladder.
std::string LadderAt(int step) {
  return "hero Voviz\nmission add КулычныеБои\nmission step КулычныеБои " + std::to_string(step) + "\n";
}

// At steps 0 and 1 the dialog depends on whether the introduction was heard. Unheard, it plays and
// leaves the ladder at step 1; heard, the first fight's dialog plays and the step stays as it was.
const BarmanCase kTalks[] = {
    {"2: Voviz's first talk", "hero Voviz\n", "КулачныеБоиНачало", "BarFight", Mission::КулычныеБои, 1},
    {"2: at step 1 without the introduction", LadderAt(1), "КулачныеБоиНачало", "BarFight", Mission::КулычныеБои, 1},
    {"3: step 0, the introduction heard", "hero Voviz\n" + kHeard, "КулачныйБой1", "BarFight", Mission::КулычныеБои,
     0},
    {"3: step 1, the introduction heard", LadderAt(1) + kHeard, "КулачныйБой1", "BarFight", Mission::КулычныеБои, 1},
    {"4: step 2", LadderAt(2) + kHeard, "КулачныйБой2", "BarFight", Mission::КулычныеБои, 2},
    {"5: step 3", LadderAt(3) + kHeard, "КулачныйБой3", "BarFight", Mission::КулычныеБои, 3},
    {"6: step 4", LadderAt(4) + kHeard, "КулачныйБой4", "BarFight", Mission::КулычныеБои, 4},
    {"no rule: the ladder climbed", "hero Voviz\nmission add КулычныеБои\nmission complete КулычныеБои\n", "", "Bar",
     Mission::КулычныеБои, -1},
    {"7: Tarvik asking about Vernak", "mission add ПроверкаНовобранца\nmission step ПроверкаНовобранца 2\n",
     "ВернакУзнать", "Bar", Mission::ПроверкаНовобранца, 3},
};

TEST_P(BarmanTalk, StartsTheDialogOfTheStage) {
  const BarmanCase& c = GetParam();
  Play(c.prepare);
  Enter("Bar");
  Play("tap _barman\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), c.dialog);
  // In the row without a rule there is no dialog to finish, so the hero simply stays in the bar.
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_EQ(Crnt(), c.after);
  // Completion is asked for separately because StepOf also gives -1 for a mission that was never
  // added.
  if (c.stepAfter < 0) {
    EXPECT_TRUE(Completed(c.mission));
  } else {
    EXPECT_EQ(StepOf(c.mission), c.stepAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, BarmanTalk, ::testing::ValuesIn(kTalks));

TEST_F(BarPlace, VovizsFirstTalkSignsHimUpAndTheFirstFightStartsHalfASecondAfterTheRing) {
  Play("hero Voviz\n");
  Enter("Bar");
  // Step -1 alone would also fit a finished ladder, so the next line rules that out.
  ASSERT_EQ(StepOf(Mission::КулычныеБои), -1);
  ASSERT_FALSE(Completed(Mission::КулычныеБои));
  Play("tap _barman\nwait 0.3\n");
  EXPECT_EQ(StepOf(Mission::КулычныеБои), 0) << "signed up with the tap";
  EXPECT_EQ(OpenDialog(), "КулачныеБоиНачало");
  Play("finish-dialog\n");
  // Waiting for the exact frame on which the ring appears gives the two short waits below a fixed
  // starting point.
  UntilShown("BarFight");
  EXPECT_EQ(StepOf(Mission::КулычныеБои), 1);
  // The checks at 0.4 s and 0.6 s enclose the half second: no fight at the first, a running one at
  // the second.
  Play("wait 0.4\n");
  EXPECT_FALSE(Fighting()) << "too early";
  Play("wait 0.2\n");
  EXPECT_EQ(Enemy(), "КислаяРожа");
  EXPECT_EQ(game->Snapshot()["hud"]["name"], nullptr) << "the ring shows no name";
}

// The tap signs Voviz up if he isn't yet on the ladder; for someone already at step 3 it must not
// start again from 0.
TEST_F(BarPlace, SigningUpTwiceKeepsTheLadder) {
  Play(LadderAt(3) + kHeard);
  Enter("Bar");
  Play("tap _barman\nwait 0.3\n");
  EXPECT_EQ(StepOf(Mission::КулычныеБои), 3);
}

TEST_F(BarPlace, TheDoorsLeadInAndOut) {
  Enter("BarLoc");
  Play("tap ClickBar\nwait 1.2\n");
  EXPECT_EQ(Crnt(), "Bar");
  Play("tap ClickExit\nwait 1.2\n");
  EXPECT_EQ(Crnt(), "BarLoc");
}

struct NameCase {
  const char* place;
  const char* name;  // null: no name
};

TEST_F(BarPlace, TheStreetAndTheRoomShowTheirNamesAndTheRingNone) {
  const NameCase cases[] = {
      {"BarLoc", "Feline District"}, {"Bar", "The Big Gulp Bar"}, {"BarFight", nullptr}};
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.place);
    Enter(c.place);
    const Json name = game->Snapshot()["hud"]["name"];
    if (c.name) {
      // The snapshot holds null for a place without a name, which is not the same as an empty
      // string.
      EXPECT_EQ(name, c.name);
    } else {
      EXPECT_EQ(name, nullptr);
    }
  }
}

// --- the ladder ---------------------------------------------------------------

struct LadderCase {
  // One rung of the ladder: the step the hero arrives with, the opponent met there, and what a win
  // pays and leads to.
  int step;
  const char* enemy;
  int coins, exp;
  bool announcesNext;  // the first line tells of a new opponent
  int stepAfter;       // -1: the ladder is completed
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << "step " << c.step << " " << c.enemy; }

class Ladder : public BarPlace, public ::testing::WithParamInterface<LadderCase> {};

// Steps 0 and 1 share the first opponent and both lead to step 2. The last rung announces nobody
// new and completes the ladder instead of raising the step.
const LadderCase kLadder[] = {
    {0, "КислаяРожа", 300, 38, true, 2}, {1, "КислаяРожа", 300, 38, true, 2}, {2, "Брамсон", 1000, 52, true, 3},
    {3, "Гальвор", 1500, 68, true, 4},   {4, "Лорбин", 2500, 108, false, -1},
};

TEST_P(Ladder, AWinPaysMovesTheLadderOnAndLeadsBackToTheBar) {
  const LadderCase& c = GetParam();
  Fighter();
  AtLadder(c.step);
  Enter("BarFight");
  ASSERT_EQ(Enemy(), c.enemy);
  // A copy, not a reference: the live hero changes when the reward is taken, and the differences
  // below need the old values.
  const SS::Save::Hero before = *SS::sv->Player;
  // Summed over all levels, because a reward may bring a level-up that resets the current
  // experience.
  const float exp = TotalExp();
  WinFight();
  std::vector<std::string> lines;
  // The announcement comes before coins and experience, and the comparison below checks the order
  // of the lines as well.
  if (c.announcesNext) lines.push_back(Word("NewEnemy"));
  lines.push_back(LaungeSystem::RewardCoins(c.coins));
  lines.push_back(LaungeSystem::RewardExp(c.exp));
  EXPECT_EQ(RewardLines(), lines);
  // Nothing is paid, and the ring is kept, until the reward is taken.
  EXPECT_EQ(SS::sv->Player->Coins, before.Coins);
  EXPECT_EQ(StepOf(Mission::КулычныеБои), c.step);
  EXPECT_EQ(Crnt(), "BarFight");
  // Taking the reward runs its callbacks, which pay, move the ladder and start the way back; the
  // wait lets that jump finish.
  TakeReward();
  Play("wait 1.2\n");
  const SS::Save::Hero& after = *SS::sv->Player;
  EXPECT_EQ(after.Coins, before.Coins + c.coins);
  EXPECT_FLOAT_EQ(TotalExp(), exp + static_cast<float>(c.exp)) << "the fist fighters pay no experience of their own";
  EXPECT_NEAR(after.StatResident, before.StatResident - 0.05f, 1e-5f);
  EXPECT_NEAR(after.StatAgress, before.StatAgress - 0.085f, 1e-5f);
  if (c.stepAfter < 0) {
    EXPECT_TRUE(Completed(Mission::КулычныеБои));
  } else {
    EXPECT_EQ(StepOf(Mission::КулычныеБои), c.stepAfter);
  }
  EXPECT_EQ(Crnt(), "Bar");
  EXPECT_FALSE(Fighting());
}

// Both tests of this suite run on these rows, so each rung is won once and lost once.
INSTANTIATE_TEST_SUITE_P(Rows, Ladder, ::testing::ValuesIn(kLadder));

TEST_P(Ladder, ALostFightKeepsTheStepAndTheNextVisitMeetsTheSameOpponent) {
  const LadderCase& c = GetParam();
  Fighter();
  AtLadder(c.step);
  // With the introduction heard, the barman offers the fight of the current step after the loss.
  // Unheard, he would play the introduction, which moves step 0 on to 1.
  Heard("КулачныеБоиНачало");
  // Health is lowered before entering because the fight in the ring starts by itself.
  WeakHero();
  Enter("BarFight");
  ASSERT_EQ(Enemy(), c.enemy);
  const SS::Save::Hero before = *SS::sv->Player;
  LoseFight();
  // With the boosters nothing is missing: the notice says the energy ran out.
  EXPECT_EQ(OpenDialog(), "Не получилось: у вас закончилась энергия. Попробуйте ещё раз.");
  EXPECT_EQ(Crnt(), "Bar");
  EXPECT_EQ(StepOf(Mission::КулычныеБои), c.step);
  // A loss opens no reward panel, so coins, rating and step must all be unchanged.
  EXPECT_EQ(RewardLines(), std::vector<std::string>{});
  EXPECT_EQ(SS::sv->Player->Coins, before.Coins);
  EXPECT_FLOAT_EQ(SS::sv->Player->StatAgress, before.StatAgress);
  // Closes the notice, talks to the barman and finishes his dialog, whose end leads back to the
  // ring.
  Play("finish-dialog\nwait 1.2\ntap _barman\nwait 0.3\nfinish-dialog\nwait 1.2\n");
  EXPECT_EQ(Crnt(), "BarFight");
  EXPECT_EQ(Enemy(), c.enemy);
}

TEST_F(BarPlace, ALossWithoutTheUpgradeNamesIt) {
  // Bramson is class B: without the sensors the notice says what to buy.
  Play("hero Voviz\n");
  // Fighter is not used here, since it would give the boosters, and the notice about a missing
  // upgrade would not appear.
  AtLadder(2);
  WeakHero();
  Enter("BarFight");
  ASSERT_EQ(Enemy(), "Брамсон");
  LoseFight();
  EXPECT_EQ(OpenDialog(), "Чтобы одолеть противника класса B, тебе нужно приобрести Сенсоры в Вельграде.");
  EXPECT_EQ(Crnt(), "Bar");
}

TEST_F(BarPlace, AfterTheChampionTheBarmanStartsNoMoreFights) {
  Fighter();
  // Step 4 is the last rung, so a single win completes the ladder.
  AtLadder(4);
  Heard("КулачныеБоиНачало");
  Enter("BarFight");
  WinFight();
  TakeReward();
  Play("wait 1.2\n");
  ASSERT_TRUE(Completed(Mission::КулычныеБои));
  ASSERT_EQ(Crnt(), "Bar");
  // The wait is long enough for a jump to the ring to show, had the tap started one.
  Play("tap _barman\nwait 1.2\n");
  EXPECT_EQ(OpenDialog(), "");
  EXPECT_EQ(Crnt(), "Bar");
  // A new sign-up would read as step 0.
  EXPECT_EQ(StepOf(Mission::КулычныеБои), -1) << "not signed up again";
}

TEST_F(BarPlace, TheRingWithoutALadderStepHasNoFight) {
  Play("hero Voviz\n");
  Enter("BarFight");
  // A second is well past the half second after which a fight would have started.
  Play("wait 1\n");
  EXPECT_FALSE(Fighting()) << "never signed up";
  // Adds and completes the mission at once, then enters again, so the second half tests a finished
  // ladder rather than a missing one.
  Play("mission add КулычныеБои\nmission complete КулычныеБои\n");
  Enter("BarFight");
  Play("wait 1\n");
  EXPECT_FALSE(Fighting()) << "the ladder climbed";
  EXPECT_EQ(Crnt(), "BarFight");
}

}  // namespace
