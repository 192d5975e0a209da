// The north: the rock's silicon and the castle's gate, where Tarvik throws his katana away.
#include <string>

#include "ErrandFixture.h"

namespace {

class NorthRock : public ErrandFixture {};

TEST_F(NorthRock, SiliconIsMinedAfterItsTalk) {
  Enter("North");
  Play("tap ClickRock\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), "ДобытьКремний");
  // The slider must still be empty while the talk is open; the silicon is offered only once it has
  // closed.
  EXPECT_EQ(SliderItem(), "");
  Play("finish-dialog\nwait 1\n");
  EXPECT_EQ(SliderItem(), "Кремний");
  EXPECT_EQ(SliderDifficulty(), 3);
}

// One row per state of the castle. With a katana and BitaTarvik false, the talk opens, its end
// takes the katana (1 to 0), sets the flag and raises both stats from 0 to 0.2.
struct CastleCase {
  const char* what;
  const char* prepare;
  bool thrown;         // BitaTarvik before the tap
  const char* dialog;  // opened by the tap
  const char* after;   // opened when it closes, "" for none
  bool thrownAfter;
  int katanas;        // held afterwards
  float stat;         // StatResident and StatOrlen afterwards
};

// GoogleTest finds this by its name and prints the row's description instead of its raw bytes.
void PrintTo(const CastleCase& c, std::ostream* os) { *os << c.what; }

class NorthCastle : public ErrandFixture, public ::testing::WithParamInterface<CastleCase> {};

const CastleCase kCastle[] = {
    {"the katana thrown", "give-item Катана\n", false, "КинутьКлинок", "КинулКлинок", true, 0, 0.2f},
    {"no katana to throw", "", false, "КинутьКлинок", "word:NotKatana", false, 0, 0.0f},
    {"already thrown", "give-item Катана\n", true, "word:GateClosed", "", true, 1, 0.0f},
    {"closed to Voviz", "hero Voviz\ngive-item Катана\n", false, "word:GateClosed", "", false, 1, 0.0f},
};

TEST_P(NorthCastle, TakesTheKatanaOnce) {
  const CastleCase& c = GetParam();
  Play(c.prepare);
  SS::sv->BitaTarvik = c.thrown;
  // Zeroed after the preparing lines, so the value read at the end is exactly what the castle
  // added.
  SS::sv->Player->StatResident = 0.0f;
  SS::sv->Player->StatOrlen = 0.0f;
  Enter("North");
  Play("tap ClickCastle\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), Expected(c.dialog));
  // Only this talk has an ending to wait for. In the other rows the state is compared straight
  // after the tap.
  if (OpenDialog() == "КинутьКлинок") {
    EXPECT_FALSE(SS::sv->BitaTarvik) << "the check comes when the talk closes";
    Play("finish-dialog\nwait 0.3\n");
    EXPECT_EQ(OpenDialog(), Expected(c.after));
  }
  EXPECT_EQ(SS::sv->BitaTarvik, c.thrownAfter);
  // A katana that is refused must stay with the player, so rows that start with one and find the
  // gate closed end with 1.
  EXPECT_EQ(Count("Катана"), c.katanas);
  EXPECT_NEAR(SS::sv->Player->StatResident, c.stat, 1e-5f);
  EXPECT_NEAR(SS::sv->Player->StatOrlen, c.stat, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rows, NorthCastle, ::testing::ValuesIn(kCastle));

}  // namespace
