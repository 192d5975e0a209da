// The waterfall: arriving is the dark hero's step; the fishing.
#include <string>

#include "ErrandFixture.h"

namespace {

struct ArrivalCase {
  const char* what;
  const char* prepare;
  int step;  // of Kep_3lvl_DarkHero after arriving, -1 when not active
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.what; }

class WaterfallArrival : public ErrandFixture, public ::testing::WithParamInterface<ArrivalCase> {};

// The errand starts at step 0 and arriving makes it 1. The second row starts at 1 and must stay
// there, which shows that arriving is not a plain increment; the third guards against being set
// back from 3 to 1.
const ArrivalCase kArrivals[] = {
    {"arriving is the step", "mission add Kep_3lvl_DarkHero\n", 1},
    {"later steps stay", "mission add Kep_3lvl_DarkHero\nmission step Kep_3lvl_DarkHero 1\n", 1},
    {"the last step stays", "mission add Kep_3lvl_DarkHero\nmission step Kep_3lvl_DarkHero 3\n", 3},
    {"no errand", "", -1},
};

TEST_P(WaterfallArrival, AdvancesOnlyFromTheFirstStep) {
  const ArrivalCase& c = GetParam();
  Play(c.prepare);
  Enter("Waterfall");
  // Gives anything the arrival starts time to act, so a late change of step would also be seen.
  Play("wait 1.2\n");
  EXPECT_EQ(StepOf(Mission::Kep_3lvl_DarkHero), c.step);
}

INSTANTIATE_TEST_SUITE_P(Rows, WaterfallArrival, ::testing::ValuesIn(kArrivals));

struct FishingCase {
  const char* what;
  const char* prepare;
  const char* slider;
};

void PrintTo(const FishingCase& c, std::ostream* os) { *os << c.what; }

class WaterfallFishing : public ErrandFixture, public ::testing::WithParamInterface<FishingCase> {};

const FishingCase kFishing[] = {
    {"with a rod", "give-item Удочка\n", "Рыба"},
    {"without a rod", "", ""},
};

TEST_P(WaterfallFishing, NeedsTheRod) {
  const FishingCase& c = GetParam();
  Play(c.prepare);
  Enter("Waterfall");
  Play("tap Fishing\nwait 0.3\n");
  EXPECT_EQ(SliderItem(), c.slider);
  // Tests for a non-empty string by its first character. Without the rod no game is open, so there
  // is no difficulty to check.
  if (*c.slider) {
    EXPECT_EQ(SliderDifficulty(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WaterfallFishing, ::testing::ValuesIn(kFishing));

}  // namespace
