// Zedorarar: the pebble at the window, played by itself at its step, and
// the house offered only while the pebble is due.
#include <memory>
#include <string>

#include "HomeFixture.h"

namespace {

const char* const kTobas = "mission add Kep_7lvl_ТарвикТобас\n";

struct TownCase {
  const char* what;
  std::string prepare;
  bool home;  // the house's button after the refresh
};

void PrintTo(const TownCase& c, std::ostream* os) { *os << c.what; }

class ZedorararArrival : public HomeFixture, public ::testing::WithParamInterface<TownCase> {};

const TownCase kTown[] = {
    {"without the errand", "", false},
    {"on the way", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 3\n", false},
    {"the pebble due", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 5\n", true},
    {"the katana won", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 6\n", false},
    {"the errand done", std::string(kTobas) + "mission complete Kep_7lvl_ТарвикТобас\n", false},
};

TEST_P(ZedorararArrival, TheHouseOnlyWhileThePebbleIsDue) {
  const TownCase& c = GetParam();
  Play(c.prepare);
  Enter("Zedorarar");
  EXPECT_EQ(Shown("_home"), c.home);
  EXPECT_EQ(OpenDialog(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ZedorararArrival, ::testing::ValuesIn(kTown));

class ZedorararTown : public HomeFixture {};

TEST_F(ZedorararTown, TheWindowIsShownByItselfThenTheHouse) {
  Play(std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 4\n");
  const float orlen = SS::sv->Player->StatOrlen;
  Enter("Zedorarar");
  EXPECT_EQ(OpenDialog(), "КиньКамушкомВОкно");
  EXPECT_FALSE(Shown("_home")) << "not while the dialog is read";
  EXPECT_EQ(StepOf(Mission::Kep_7lvl_ТарвикТобас), 4);
  Play("finish-dialog\nwait 0.1\n");
  EXPECT_EQ(StepOf(Mission::Kep_7lvl_ТарвикТобас), 5);
  EXPECT_NEAR(SS::sv->Player->StatOrlen, orlen + 0.1f, 1e-5f);
  Play("wait 1.0\n");
  EXPECT_TRUE(Shown("_home"));
  EXPECT_EQ(OpenDialog(), "") << "the window is played once";
}

// After a load the active record and Tarvik's slot are two records, and the
// next switch copies the active one over the slot.
TEST_F(ZedorararTown, OrlensFavourOutlivesTheNextHeroSwitch) {
  // As a save file read back makes it: the active record a copy of its own.
  SS::sv->Player = std::make_shared<SS::Save::Hero>(*SS::sv->Tarvik);
  Play(std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 4\n");
  const float orlen = SS::sv->Player->StatOrlen;
  Enter("Zedorarar");
  Play("finish-dialog\nwait 0.1\nhero Voviz\nhero Tarvik\n");
  EXPECT_NEAR(SS::sv->Player->StatOrlen, orlen + 0.1f, 1e-5f);
}

TEST_F(ZedorararTown, TheHouseIsThePebbleGame) {
  Play(std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 5\n");
  Enter("Zedorarar");
  Play("tap _home\nwait 0.4\n");
  const Json snap = game->Snapshot();
  ASSERT_TRUE(snap.contains("slider"));
  EXPECT_EQ(snap["slider"]["item"], "Камушек");
  EXPECT_EQ(snap["slider"]["difficulty"], 4);
}

TEST_F(ZedorararTown, TheRoadLeadsBackToTheFarEnd) {
  Play("hero Voviz\n");
  Enter("Zedorarar");
  Play("tap ClickHighway\nwait 1.2\n");
  EXPECT_EQ(game->Snapshot()["location"]["crnt"], "HighwayB");
}

}  // namespace
