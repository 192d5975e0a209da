// Kagiyar: the ruler's house, where Tarvik is sent after the spider queen
// and paid for her.
#include <string>

#include "WildFixture.h"

namespace {

struct HouseCase {
  const char* what;
  const char* prepare;
  // Whether the house can be seen on arrival.
  bool shown;
};

void PrintTo(const HouseCase& c, std::ostream* os) { *os << c.what; }

class KagiyarSight : public WildFixture, public ::testing::WithParamInterface<HouseCase> {};

// The errand decides the sight: shown before it, hidden at step 0, shown at step 1 and hidden once
// completed. Voviz is shown nothing, even at step 1, where Tarvik would be paid.
const HouseCase kSights[] = {
    {"before the errand", "", true},
    {"the spider alive", "mission add КоролеваПауков\n", false},
    {"the spider killed", "mission add КоролеваПауков\nmission step КоролеваПауков 1\n", true},
    {"the errand paid", "mission add КоролеваПауков\nmission complete КоролеваПауков\n", false},
    {"closed to Voviz", "hero Voviz\n", false},
    {"closed to Voviz at the payday", "mission add КоролеваПауков\nmission step КоролеваПауков 1\nhero Voviz\n", false},
};

TEST_P(KagiyarSight, TheRulerReceivesTarvikOnlyToSendAndToPay) {
  const HouseCase& c = GetParam();
  Play(c.prepare);
  Enter("Kagiyar");
  EXPECT_EQ(Shown("_home"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, KagiyarSight, ::testing::ValuesIn(kSights));

class KagiyarPlace : public WildFixture {};

// The errand begins when the dialog ends, not when it opens: the step reads -1 while he talks and
// 0 afterwards, which also hides the house.
TEST_F(KagiyarPlace, TheRulerSendsTarvikAfterTheSpider) {
  Enter("Kagiyar");
  Play("tap _home\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), "КоролеваПауковНачало");
  EXPECT_EQ(StepOf(Mission::КоролеваПауков), -1);
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_EQ(StepOf(Mission::КоролеваПауков), 0);
  EXPECT_FALSE(Shown("_home")) << "nothing more to say while she lives";
}

TEST_F(KagiyarPlace, TheRulerPaysForTheSpider) {
  // The opening talk is played first, so it is already heard when the errand stands at step 1.
  Play("dialog КоролеваПауковНачало\nfinish-dialog\nwait 0.6\n");
  Play("mission add КоролеваПауков\nmission step КоролеваПауков 1\n");
  // Set to zero so that the 0.2 checked below is the reward itself. Coins and experience are kept
  // as they were and compared by their gain.
  SS::sv->Player->StatResident = 0.0f;
  const int coins = SS::sv->Player->Coins;
  const float exp = SS::sv->Player->EXP;
  Enter("Kagiyar");
  Play("tap _home\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), "КоролеваПауковУбита");
  Play("finish-dialog\nwait 1.2\n");
  // The next key press is meant for this panel, so the test stops if it is not open.
  ASSERT_TRUE(PanelOpen("RewardsTablo"));
  EXPECT_EQ(StepOf(Mission::КоролеваПауков), 1) << "paid when the reward panel closes";
  Play("key escape\nwait 0.6\n");
  EXPECT_EQ(SS::sv->Player->Coins, coins + 1000);
  EXPECT_FLOAT_EQ(SS::sv->Player->EXP, exp + 30.0f);
  EXPECT_NEAR(SS::sv->Player->StatResident, 0.2f, 1e-5f);
  EXPECT_TRUE(Completed(Mission::КоролеваПауков));
  // Paid: closed from the next visit on.
  Enter("Cave");
  // The errand is finished while the house is on screen; leaving for the Cave and returning makes
  // a new arrival.
  Enter("Kagiyar");
  EXPECT_FALSE(Shown("_home"));
}

TEST_F(KagiyarPlace, NoRuleMatchesTheHouseOutsideTheErrand) {
  // Heard him already, and the errand not under way: the tap does nothing.
  Play("dialog КоролеваПауковНачало\nfinish-dialog\nwait 0.6\n");
  Enter("Kagiyar");
  // Makes sure the silence after the tap comes from the house having no answer and not from a
  // house that is not there.
  ASSERT_TRUE(Shown("_home"));
  Play("tap _home\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), "");
}

TEST_F(KagiyarPlace, TheWayBackToTheCave) {
  Enter("Kagiyar");
  Play("tap JumpExit\nwait 1.2\n");
  EXPECT_EQ(Crnt(), "Cave");
}

}  // namespace
