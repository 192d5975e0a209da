// The two ends of the highway: who Tobas drives and for what, the fare, the
// drive itself (its picture, the hidden display, the layout it leaves), and
// Tarvik's first arrival at the far end.
#include <functional>
#include <string>

#include "HomeFixture.h"
#include "locations/HighwayA.h"

namespace {

const char* const kTobas = "mission add Kep_7lvl_ТарвикТобас\n";

class HighwayFixture : public HomeFixture {
 protected:
  float Hud() const { return game->Snapshot()["hud"]["alpha"].get<float>(); }
  std::string Place() const { return game->Snapshot()["location"]["crnt"].get<std::string>(); }
  int Pictures() const { return game->Snapshot()["location"]["pictures"].get<int>(); }
  static int Coins() { return SS::sv->Player->Coins; }
  // The active hero's coins set outright, through the game's own purse.
  void SetCoins(int coins) { Play("coins " + std::to_string(coins - Coins()) + "\n"); }
  // Reads the topmost dialog to its end and stops there, whatever its close starts next.
  void CloseTop() {
    const std::string name = OpenDialog();
    // Ends when the name on top changes, which keeps a following dialog unread; the limit of 400
    // stops a dialog that never closes from hanging the test.
    for (int i = 0; i < 400 && !name.empty() && OpenDialog() == name; ++i) Run("advance\nframes 1\n");
  }
};

// ------------------------------------------------------------ the near end

struct TobasCase {
  const char* what;
  std::string prepare;
  int coins;
  const char* dialog;  // what Tobas says first
  bool drives;
  int coinsAfter;
  // What StatResident grows by over the whole ride, measured from its value after the row's
  // script.
  float residentGain;
};

void PrintTo(const TobasCase& c, std::ostream* os) { *os << c.what; }

class HighwayATobas : public HighwayFixture, public ::testing::WithParamInterface<TobasCase> {};

// The fare is 100: 100 leaves 0, 150 leaves 50, and 99 is refused with nothing taken. Step 3 is
// the one free ride and adds 0.1 to StatResident. From step 4 on, and after completion, Tarvik
// pays like Voviz. Below step 3 or without the errand he is turned away however much he has, so
// 500 stays 500.
const TobasCase kTobasRows[] = {
    {"Voviz pays the fare", "hero Voviz\n", 100, "ПереездВирус", true, 0, 0.0f},
    {"Voviz a coin short", "hero Voviz\n", 99, "ПереездВирус", false, 99, 0.0f},
    {"Tarvik's first ride is free", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 3\n", 40, "ПоехалиУже",
     true, 40, 0.1f},
    {"Tarvik before the errand's ride", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 2\n", 500,
     "ВалиДикарь", false, 500, 0.0f},
    {"Tarvik without the errand", "", 500, "ВалиДикарь", false, 500, 0.0f},
    {"Tarvik back from the far end pays", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 4\n", 150,
     "ПереездТарвик", true, 50, 0.0f},
    {"Tarvik at the window pays", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 5\n", 100,
     "ПереездТарвик", true, 0, 0.0f},
    {"Tarvik with the katana pays", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 6\n", 100,
     "ПереездТарвик", true, 0, 0.0f},
    {"Tarvik a coin short", std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 6\n", 99, "ПереездТарвик",
     false, 99, 0.0f},
    {"Tarvik after the errand pays", std::string(kTobas) + "mission complete Kep_7lvl_ТарвикТобас\n", 120,
     "ПереездТарвик", true, 20, 0.0f},
};

TEST_P(HighwayATobas, SaysHisPieceThenDrivesOrNot) {
  const TobasCase& c = GetParam();
  Play(c.prepare);
  // SetCoins plays the difference to the present purse, so reaching 100 from 30 means "coins 70"
  // and a surplus gives a negative number. It has to follow the row's script, which may switch the
  // hero whose coins are counted.
  SetCoins(c.coins);
  const float resident = SS::sv->Player->StatResident;
  Enter("HighwayA");
  Play("tap _tobasBttn\nwait 0.2\n");
  EXPECT_EQ(OpenDialog(), c.dialog);
  EXPECT_EQ(Coins(), c.coins) << "nothing is paid before he has spoken";
  CloseTop();
  // A refusal for lack of money brings a second dialog, while ВалиДикарь ends the matter by
  // itself.
  if (!c.drives && std::string(c.dialog) != "ВалиДикарь") {
    EXPECT_EQ(OpenDialog(), "УВасНедостаточноДенег");
    Play("finish-dialog\n");
  }
  Play("wait 0.6\n");
  EXPECT_EQ(OpenDialog(), "");
  // Together with the 0.6 s before it this makes 4 s, enough for the drive and the jump. Rows
  // without a drive wait as long, so an unwanted ride would show.
  Play("wait 3.4\n");
  EXPECT_EQ(Place(), c.drives ? "HighwayB" : "HighwayA");
  EXPECT_EQ(Coins(), c.coinsAfter);
  EXPECT_NEAR(SS::sv->Player->StatResident, resident + c.residentGain, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rows, HighwayATobas, ::testing::ValuesIn(kTobasRows));

class HighwayANear : public HighwayFixture {};

TEST_F(HighwayANear, TobasHimselfStandsThereOnlyForTarvik) {
  Enter("HighwayA");
  EXPECT_TRUE(Shown("_tobas"));
  Play("hero Voviz\n");
  // Going through another place makes the second Enter build the highway afresh for Voviz.
  Enter("Etale");
  Enter("HighwayA");
  EXPECT_FALSE(Shown("_tobas"));
}

TEST_F(HighwayANear, TheCarFadesWhileHeTalksAndComesBackAfter) {
  Enter("HighwayA");
  EXPECT_FLOAT_EQ(Alpha("_tobasBttn"), 1.0f);
  Play("tap _tobasBttn\nwait 0.6\n");
  EXPECT_EQ(OpenDialog(), "ВалиДикарь");
  EXPECT_NEAR(Alpha("_tobasBttn"), 0.0f, 1e-4f);
  Play("finish-dialog\nwait 0.4\n");
  EXPECT_NEAR(Alpha("_tobasBttn"), 0.0f, 1e-4f) << "back only with the refresh, 0.5 s after the close";
  // 1.1 s after the close: the refresh has come at 0.5 s and the fade that follows it is over.
  Play("wait 0.7\n");
  EXPECT_NEAR(Alpha("_tobasBttn"), 1.0f, 1e-4f);
}

TEST_F(HighwayANear, TheWayBackLeadsToEtale) {
  Enter("HighwayA");
  Play("tap JumpEtale\nwait 1.2\n");
  EXPECT_EQ(Place(), "Etale");
}

// The drive: its picture over the layout for three seconds with the
// display hidden, then the far end; the display comes back although the
// layout that asked for the drive is gone by then.
TEST_F(HighwayANear, TheDriveHidesTheDisplayAndLeavesNothingBehind) {
  Play("hero Voviz\n");
  // More than the fare, so the 200 left at the end shows that exactly one fare of 100 was taken.
  SetCoins(300);
  Enter("HighwayA");
  EXPECT_NEAR(Hud(), 1.0f, 1e-4f);
  // 0.7 s after the dialog closes the picture is up and the display fully faded, but the place has
  // not changed yet.
  Play("tap _tobasBttn\nwait 0.2\nfinish-dialog\nwait 0.7\n");
  EXPECT_EQ(Pictures(), 1) << "the drive's picture is laid over the layout";
  EXPECT_NEAR(Hud(), 0.0f, 1e-4f);
  EXPECT_EQ(Place(), "HighwayA");
  Play("wait 2.6\n");  // 3.3 s: the jump has been asked for, the old layout still fades
  EXPECT_NEAR(Hud(), 0.0f, 1e-4f);
  Play("wait 0.6\n");  // 3.9 s
  EXPECT_EQ(Place(), "HighwayB");
  EXPECT_EQ(Pictures(), 0) << "the picture went with the old layout";
  // About 4.9 s after the close, which gives the display time to fade in over the new place.
  Play("wait 1.0\n");
  EXPECT_NEAR(Hud(), 1.0f, 1e-4f) << "the display must come back after the layout that hid it is gone";
  EXPECT_EQ(Coins(), 200);
}

// ------------------------------------------------------------ the far end

class HighwayBFar : public HighwayFixture {};

TEST_F(HighwayBFar, TarviksFirstArrivalMovesTheErrandAtOnce) {
  // Step 3 is the free ride's step, so entering the far end directly stands in for having been
  // driven there.
  Play(std::string(kTobas) + "mission step Kep_7lvl_ТарвикТобас 3\n");
  Enter("HighwayB");
  EXPECT_EQ(OpenDialog(), "МыСейчасВсоседнемГороде");
  // Arriving moves the errand from 3 to 4 without waiting for the reader, and closing the dialog
  // does not move it a second time.
  EXPECT_EQ(StepOf(Mission::Kep_7lvl_ТарвикТобас), 4) << "while the dialog is still open";
  EXPECT_NEAR(Alpha("_tobasBttn"), 0.0f, 1e-4f);
  Play("wait 1.0\n");
  // A full second passes with the dialog open, long enough for a fade that did not wait for the
  // close to show.
  EXPECT_NEAR(Alpha("_tobasBttn"), 0.0f, 1e-4f) << "the car waits for the dialog to close";
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_NEAR(Alpha("_tobasBttn"), 1.0f, 1e-4f);
  EXPECT_EQ(OpenDialog(), "") << "the arrival is played once";
  EXPECT_EQ(StepOf(Mission::Kep_7lvl_ТарвикТобас), 4);
}

struct FarCase {
  const char* what;
  std::string prepare;
  float alpha;  // the car when the place is built
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.what; }

class HighwayBStart : public HighwayFixture, public ::testing::WithParamInterface<FarCase> {};

// What counts for Tarvik is having heard the arrival dialog, not the errand: the second row plays
// it without adding any mission and finds the car there.
const FarCase kFarStarts[] = {
    {"Voviz", "hero Voviz\n", 1.0f},
    {"Tarvik told already", "dialog МыСейчасВсоседнемГороде\nfinish-dialog\n", 1.0f},
    {"Tarvik not told yet", "", 0.0f},
};

TEST_P(HighwayBStart, TheCarIsThereForWhoeverKnowsTheWay) {
  const FarCase& c = GetParam();
  Play(c.prepare);
  // A plain goto with a short wait is used because the later refresh could change the alpha that
  // building the place gave the car.
  Play("goto HighwayB\nwait 0.6\n");  // built, before its first refresh
  EXPECT_FLOAT_EQ(Alpha("_tobasBttn"), c.alpha);
}

INSTANTIATE_TEST_SUITE_P(Rows, HighwayBStart, ::testing::ValuesIn(kFarStarts));

TEST_F(HighwayBFar, VovizArrivesWithoutAWord) {
  Play("hero Voviz\n");
  Enter("HighwayB");
  EXPECT_EQ(OpenDialog(), "");
}

TEST_F(HighwayBFar, TheWayBackIsFree) {
  Play("hero Voviz\n");
  // Less than the fare of 100, so a charge would show either as a refusal or as a changed purse.
  SetCoins(30);
  Enter("HighwayB");
  // No dialog has to be finished on this side; the tap starts the drive at once.
  Play("tap _tobasBttn\nwait 0.7\n");
  EXPECT_EQ(Pictures(), 1);
  EXPECT_NEAR(Hud(), 0.0f, 1e-4f);
  // 4 s after the tap the picture's three seconds and the change of place are both over.
  Play("wait 3.3\n");
  EXPECT_EQ(Place(), "HighwayA");
  Play("wait 1.0\n");
  EXPECT_NEAR(Hud(), 1.0f, 1e-4f);
  EXPECT_EQ(Coins(), 30);
}

TEST_F(HighwayBFar, TheTownIsOnFoot) {
  Play("hero Voviz\n");
  Enter("HighwayB");
  Play("tap ClickZedorarar\nwait 1.2\n");
  EXPECT_EQ(Place(), "Zedorarar");
}

}  // namespace
