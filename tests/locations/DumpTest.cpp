// The dump: who sees the bandit and the heap, searching the heap, and Don's thanks.
#include <string>

#include "ErrandFixture.h"

namespace {

struct SightCase {
  const char* what;
  const char* prepare;
  bool don;  // SS.sv.DonActive
  bool bandit, heap;
};

void PrintTo(const SightCase& c, std::ostream* os) { *os << c.what; }

class DumpSight : public ErrandFixture, public ::testing::WithParamInterface<SightCase> {};

// Don needs both DonActive and Tarvik. The heap goes for Tarvik once he holds the compass or has
// completed its errand, while an errand merely under way keeps it. For Voviz the heap stays in
// both cases.
const SightCase kSights[] = {
    {"Don waits for Tarvik", "", true, true, true},
    {"Don gone", "", false, false, true},
    {"never shown to Voviz", "hero Voviz\n", true, false, true},
    {"Voviz, Don gone", "hero Voviz\n", false, false, true},
    {"the compass found", "give-item Компас\n", false, false, false},
    {"the compass errand done", "mission add КомпасПирата\nmission complete КомпасПирата\n", false, false, false},
    {"the compass errand under way", "mission add КомпасПирата\n", false, false, true},
    {"Voviz searches even with the compass", "hero Voviz\ngive-item Компас\n", false, false, true},
    {"Voviz searches after the compass errand", "hero Voviz\nmission add КомпасПирата\nmission complete КомпасПирата\n",
     false, false, true},
};

TEST_P(DumpSight, ShowsWhatTheHeroMayUse) {
  const SightCase& c = GetParam();
  Play(c.prepare);
  // Written straight into the save after the row's script and before Enter, so the place comes up
  // with this value.
  SS::sv->DonActive = c.don;
  Enter("Dump");
  EXPECT_EQ(Shown("_don"), c.bandit);
  EXPECT_EQ(Shown("_dump"), c.heap);
}

INSTANTIATE_TEST_SUITE_P(Rows, DumpSight, ::testing::ValuesIn(kSights));

class DumpPlace : public ErrandFixture {};

TEST_F(DumpPlace, TheHeapIsSearchedAfterItsTalk) {
  Enter("Dump");
  Play("tap _dump\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), "ОбыскатьМусор");
  // The search must not start under the open dialog; the slider game appears only after the close.
  EXPECT_EQ(SliderItem(), "");
  Play("finish-dialog\nwait 1\n");
  EXPECT_EQ(SliderItem(), "Бачок");
  EXPECT_EQ(SliderDifficulty(), 1);
}

TEST_F(DumpPlace, DonPaysAndLeaves) {
  SS::sv->DonActive = true;
  Enter("Dump");
  // Read just before the tap, so the differences below are Don's reward alone.
  const int coins = SS::sv->Player->Coins;
  const float exp = SS::sv->Player->EXP;
  Play("tap _don\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), "БандитБлагодарит");
  Play("finish-dialog\nwait 1\n");
  EXPECT_TRUE(SS::sv->DonActive) << "he stays until the reward is taken";
  // Escape closes the reward, and only then are 600 coins and 25 EXP paid and DonActive cleared.
  Play("key escape\nwait 0.6\n");
  EXPECT_EQ(SS::sv->Player->Coins, coins + 600);
  EXPECT_FLOAT_EQ(SS::sv->Player->EXP, exp + 25.0f);
  EXPECT_FALSE(SS::sv->DonActive);
  Play("wait 1.2\n");
  // Entering again builds on the cleared flag, which shows that he stays away and has not merely
  // faded.
  Enter("Dump");
  EXPECT_FALSE(Shown("_don"));
}

}  // namespace
