// Etale: the building at its step, and the meeting at the headquarters
// that the won building game starts.
#include <string>

#include "HomeFixture.h"
#include "locations/Etale.h"

namespace {

// Leaves the errand at step 0, one short of the step that opens the building.
const char* const kHeadquarters = "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\n";

class EtaleTown : public HomeFixture {
 protected:
  int Pictures() const { return game->Snapshot()["location"]["pictures"].get<int>(); }
  // Reads the topmost dialog to its end and stops there, whatever its close starts next.
  void CloseTop() {
    const std::string name = OpenDialog();
    // With no dialog open the loop does not run, and the limit of 400 keeps one that never ends
    // from hanging the test. The name is the only mark of a change, so two dialogs of the same
    // name in a row would be read as one.
    for (int i = 0; i < 400 && !name.empty() && OpenDialog() == name; ++i) Run("advance\nframes 1\n");
  }
};

TEST_F(EtaleTown, AtTheStepTheBuildingIsTheFlight) {
  Play(std::string(kHeadquarters) + "mission step Kep_4lvl_ВирусШтаб 1\n");
  Enter("Etale");
  Play("tap ClickHouse\nwait 0.2\n");
  EXPECT_EQ(OpenDialog(), "ПолетНаЗдание");
  EXPECT_FALSE(game->Snapshot().contains("slider"));
  Play("finish-dialog\nwait 0.4\n");
  const Json snap = game->Snapshot();
  ASSERT_TRUE(snap.contains("slider"));
  EXPECT_EQ(snap["slider"]["item"], "Здание");
  EXPECT_EQ(snap["slider"]["difficulty"], 3);
}

struct ClosedCase {
  const char* what;
  std::string prepare;
};

void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.what; }

class EtaleClosed : public EtaleTown, public ::testing::WithParamInterface<ClosedCase> {};

// The rows with the errand sit on either side of step 1, at 0 and 2, so the building is shown to
// open at that step and not from it onwards.
const ClosedCase kClosed[] = {
    {"without the mission", "hero Voviz\n"},
    {"before the step", kHeadquarters},
    {"after the meeting", std::string(kHeadquarters) + "mission step Kep_4lvl_ВирусШтаб 2\n"},
    {"Tarvik", ""},
};

TEST_P(EtaleClosed, OtherwiseTheBuildingIsClosed) {
  Play(GetParam().prepare);
  Enter("Etale");
  Play("tap ClickHouse\nwait 0.2\n");
  EXPECT_EQ(OpenDialog(), Word("BuildingHeroClose"));
  EXPECT_FALSE(game->Snapshot().contains("slider"));
}

INSTANTIATE_TEST_SUITE_P(Rows, EtaleClosed, ::testing::ValuesIn(kClosed));

TEST_F(EtaleTown, TheHighwayIsOnFoot) {
  Enter("Etale");
  Play("tap ClickHighway\nwait 1.2\n");
  EXPECT_EQ(game->Snapshot()["location"]["crnt"], "HighwayA");
}

TEST_F(EtaleTown, TheMeetingComesWithItsPictureAndEndsWithTheFans) {
  Play(std::string(kHeadquarters) + "mission step Kep_4lvl_ВирусШтаб 1\n");
  Enter("Etale");
  // A copy, not a reference, because the hero's stats change in place and the old values are
  // needed at the end.
  const SS::Save::Hero before = *SS::sv->Player;
  // Entering Etale is what sets this callback; an empty one would throw when called.
  ASSERT_TRUE(Etale::HouseDel);
  Etale::HouseDel();  // as the won building game calls it
  Play("wait 0.4\n");
  EXPECT_EQ(Pictures(), 0);
  EXPECT_EQ(OpenDialog(), "") << "the meeting starts with its picture";
  // Makes 0.6 s since the call: at 0.4 s there was neither picture nor dialog, now there are both.
  Play("wait 0.2\n");
  EXPECT_EQ(Pictures(), 1);
  EXPECT_EQ(OpenDialog(), "СобраниеВШтабе");
  Play("wait 2.0\n");
  EXPECT_EQ(Pictures(), 1) << "the picture stays while the meeting is read";
  // Stops as soon as the top dialog changes, so Фанатки is left open for the checks below.
  CloseTop();
  Play("frames 2\n");
  EXPECT_EQ(Pictures(), 0);
  EXPECT_EQ(OpenDialog(), "Фанатки");
  // The errand waits for the second dialog too: it is still 1 here and becomes 2 once Фанатки is
  // finished.
  EXPECT_EQ(StepOf(Mission::Kep_4lvl_ВирусШтаб), 1);
  Play("finish-dialog\nwait 0.1\n");
  const SS::Save::Hero& after = *SS::sv->Player;
  EXPECT_NEAR(after.StatOrlen, before.StatOrlen - 0.08f, 1e-5f);
  EXPECT_NEAR(after.StatResident, before.StatResident - 0.23f, 1e-5f);
  EXPECT_NEAR(after.StatAgress, before.StatAgress + 0.1f, 1e-5f);
  EXPECT_EQ(StepOf(Mission::Kep_4lvl_ВирусШтаб), 2);
  EXPECT_EQ(game->Snapshot()["location"]["crnt"], "Etale");
}

TEST_F(EtaleTown, TheMeetingIsNotStagedOverAnotherPlace) {
  Enter("Etale");
  ASSERT_TRUE(Etale::HouseDel);
  // The callback outlives the place that set it, so it can still be called from here.
  Enter("HighwayA");
  Etale::HouseDel();
  // Longer than the 0.6 s the meeting needs to appear in Etale, so finding nothing is not just
  // looking too early.
  Play("wait 1.0\n");
  EXPECT_EQ(Pictures(), 0);
  EXPECT_EQ(OpenDialog(), "");
}

}  // namespace
