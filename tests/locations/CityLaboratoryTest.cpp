// The laboratory's gate: Brannok on his post for Tarvik only, and who gets in.
#include <functional>
#include <string>

#include "ErrandFixture.h"

namespace {

struct GuardCase {
  const char* what;
  const char* hero;
  float alpha;  // of the guard and his post once the place has come up
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what; }

class CityLaboratoryGuard : public ErrandFixture, public ::testing::WithParamInterface<GuardCase> {};

const GuardCase kGuards[] = {
    {"Tarvik finds the guard", "Tarvik", 1.0f},
    {"Voviz walks past an empty post", "Voviz", 0.0f},
};

TEST_P(CityLaboratoryGuard, StandsForTarvikOnly) {
  const GuardCase& c = GetParam();
  Play(std::string("hero ") + c.hero + "\n");
  Enter("CityLaboratory");
  // Visibility is measured as alpha because guard and post fade separately: here they agree, but
  // during the talk only the guard goes to 0.
  EXPECT_NEAR(Alpha("_brannok"), c.alpha, 1e-4f);
  EXPECT_NEAR(Alpha("_brannokBase"), c.alpha, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rows, CityLaboratoryGuard, ::testing::ValuesIn(kGuards));

struct GateCase {
  const char* what;
  std::string prepare;
  const char* dialog;  // opened by the tap, "" for none
  const char* crnt;    // where the player is once it has closed
  int step;            // of ПопастьВЛабораторию afterwards, -1 when not active
  bool completed;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.what; }

class CityLaboratoryGate : public ErrandFixture, public ::testing::WithParamInterface<GateCase> {};

// For Tarvik the pass decides. Without it the tap adds the errand at step 0, or leaves a running
// one alone, so step 1 stays 1 and is not started over. With it the errand is completed, which is
// why its step reads -1. Voviz gets in either way, and an errand he has stays at step 0, not
// completed.
const GateCase kGate[] = {
    {"Tarvik without a pass is sent away", "", "БраннокУходи", "CityLaboratory", 0, false},
    {"the errand already under way stays where it is",
     "mission add ПопастьВЛабораторию\nmission step ПопастьВЛабораторию 1\n", "БраннокУходи", "CityLaboratory", 1,
     false},
    {"Tarvik with a pass", "mission add ПопастьВЛабораторию\ngive-item ПропускКарта\n", "", "Laboratory", -1, true},
    {"Voviz goes straight in", "hero Voviz\n", "", "Laboratory", -1, false},
    {"Voviz needs no pass for the errand", "hero Voviz\nmission add ПопастьВЛабораторию\n", "", "Laboratory", 0,
     false},
};

TEST_P(CityLaboratoryGate, LetsInOrSendsAway) {
  const GateCase& c = GetParam();
  Play(c.prepare);
  Enter("CityLaboratory");
  Play("tap Click\nwait 0.6\n");
  EXPECT_EQ(OpenDialog(), c.dialog);
  // Tests the first character: an empty name means no dialog is expected, so there is none to
  // finish.
  if (*c.dialog) Play("finish-dialog\n");
  // Rows that stay outside wait just as long, so a late jump to the laboratory would be caught
  // too.
  Play("wait 1.6\n");
  EXPECT_EQ(Crnt(), c.crnt);
  EXPECT_EQ(StepOf(Mission::ПопастьВЛабораторию), c.step);
  EXPECT_EQ(Completed(Mission::ПопастьВЛабораторию), c.completed);
}

INSTANTIATE_TEST_SUITE_P(Rows, CityLaboratoryGate, ::testing::ValuesIn(kGate));

class CityLaboratoryBrannok : public ErrandFixture {};

// Follows one refusal through the fades: the guard is gone while the dialog is open and back 0.6 s
// after it closes.
TEST_F(CityLaboratoryBrannok, StepsOutForTheTalkAndBackAfterIt) {
  Enter("CityLaboratory");
  Play("tap Click\nwait 0.6\n");
  ASSERT_EQ(OpenDialog(), "БраннокУходи");
  // The errand is added as the talk opens, not when it closes, so breaking off the talk cannot
  // lose it.
  EXPECT_EQ(StepOf(Mission::ПопастьВЛабораторию), 0) << "added while the talk runs";
  EXPECT_NEAR(Alpha("_brannok"), 0.0f, 1e-4f);
  EXPECT_NEAR(Alpha("_brannokBase"), 1.0f, 1e-4f) << "the post stays";
  Play("finish-dialog\nwait 0.6\n");
  EXPECT_NEAR(Alpha("_brannok"), 1.0f, 1e-4f);
}

}  // namespace
