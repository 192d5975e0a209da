// The street's door, shop and road, tapped in a new game prepared with the
// author commands.
#include <string>

#include "HomeFixture.h"

namespace {

struct DoorCase {
  const char* what;
  const char* prepare;  // runner lines
  const char* dialog;   // expected open: a dialog name, or "word:KEY" for a note
  const char* crnt;     // where the player is a jump later
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.what; }

class VelgradDoor : public HomeFixture, public ::testing::WithParamInterface<DoorCase> {};

// Rows without a "hero" line play as Tarvik. The fourth row sets up both obstacles at once to fix
// their order: Vesk's dialog comes before the lock's note. The fifth moves the errand from step 2
// to 3, where the door opens again.
const DoorCase kDoor[] = {
    {"Vesk still waiting", "mission add Kep_3lvl_DarkHero\n", "НУжноУйтиОтВеска", "Velgrad"},
    {"locked for Tarvik", "mission add Kep_4lvl_ВирусШтаб\nmission step Kep_4lvl_ВирусШтаб 2\n", "word:CloseDoor",
     "Velgrad"},
    {"locked for Voviz", "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\nmission step Kep_4lvl_ВирусШтаб 2\n",
     "word:CloseDoor", "Velgrad"},
    {"Vesk wins over the lock",
     "mission add Kep_4lvl_ВирусШтаб\nmission step Kep_4lvl_ВирусШтаб 2\nmission add Kep_3lvl_DarkHero\n",
     "НУжноУйтиОтВеска", "Velgrad"},
    {"the lock only at step 2", "mission add Kep_4lvl_ВирусШтаб\nmission step Kep_4lvl_ВирусШтаб 3\n", "",
     "HomeHallway"},
    {"an open door", "", "", "HomeHallway"},
};

TEST_P(VelgradDoor, OpensOrSaysWhy) {
  const DoorCase& c = GetParam();
  Play(c.prepare);
  Enter("Velgrad");
  Play("tap ClickHome\nwait 0.2\n");
  std::string expected = c.dialog;
  // Searching back from position 0 can match only at the very start, so this is a prefix test.
  // "word:CloseDoor" loses its first five characters and "CloseDoor" is looked up, which keeps the
  // row independent of the language.
  if (expected.rfind("word:", 0) == 0) expected = Word(expected.substr(5));
  EXPECT_EQ(OpenDialog(), expected);
  // An open door leaves no dialog to finish.
  if (!expected.empty()) Play("finish-dialog\n");
  // Rows that stay wait just as long as rows that jump, so a jump that still followed the note
  // would be caught.
  Play("wait 1.6\n");
  EXPECT_EQ(game->Snapshot()["location"]["crnt"], c.crnt);
}

INSTANTIATE_TEST_SUITE_P(Rows, VelgradDoor, ::testing::ValuesIn(kDoor));

class VelgradStreet : public HomeFixture {};

TEST_F(VelgradStreet, ShopOpensOverTheRefreshedStreet) {
  Enter("Velgrad");
  Play("tap ClickShop\nwait 1.2\n");
  const Json snap = game->Snapshot();
  EXPECT_EQ(snap["location"]["crnt"], "Velgrad");
  EXPECT_EQ(snap["shop"]["page"], "goods");
  EXPECT_EQ(snap["panels"], Json::array({"Shop"}));
}

TEST_F(VelgradStreet, RoadLeadsToVigiriya) {
  Enter("Velgrad");
  // The location is checked by the runner itself, inside the script; the expected value is written
  // as JSON, hence the inner quotes.
  Play("tap ClickVigiriya\nwait 1.2\nexpect location.crnt \"Vigiriya\"\n");
}

}  // namespace
