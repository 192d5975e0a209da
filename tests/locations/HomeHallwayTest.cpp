// The hallway's computer, row by row, and the hallway's doors.
#include <functional>
#include <string>

#include "HomeFixture.h"
#include "missions/MissionManager.h"

namespace {

// The smallest set of parts the rows treat as complete: one Кремний, one Текстолит and three
// Конденсатор. With two Конденсатор the computer answers with the ScreenNoPower note instead.
const char* const kParts = "give-item Кремний\ngive-item Текстолит\ngive-item Конденсатор 3\n";

// One row of the table: the story to set up, then what the tap must open. At most one of dialog
// and slider is filled; when both are empty the tap is expected to open nothing.
struct ComputerCase {
  const char* what;
  std::string prepare;          // runner lines
  const char* dialog;           // expected open: a dialog name, "word:KEY" for a note, "" for none
  const char* slider;           // the slider game's item, "" for none
  // May be null when the row has no story state to check.
  std::function<void()> after;  // checked once the dialog has been closed
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ComputerCase;
// failures then show the row's words instead of raw bytes.
void PrintTo(const ComputerCase& c, std::ostream* os) { *os << c.what; }

class HomeHallwayComputer : public HomeFixture, public ::testing::WithParamInterface<ComputerCase> {};

// Must stay above kComputer: objects of one file are initialised in order, and the rows build
// their lines from this string.
const std::string kMonitor = "hero Voviz\nmission add Kep_6lvl_ВирусПриставка\n";

const ComputerCase kComputer[] = {
    {"Voviz finds the fights", "hero Voviz\n", "КомпьютерВирус1", "",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::КулычныеБои), 0); }},
    {"Voviz, the fights known", "hero Voviz\nmission add КулычныеБои\nmission complete КулычныеБои\n",
     "НовогоНичегоНет", "", [] { EXPECT_EQ(HomeFixture::StepOf(Mission::КулычныеБои), -1); }},
    {"Tarvik the first time", "", "КомпьютерТарвик1", "", nullptr},
    {"Tarvik again", "dialog КомпьютерТарвик1\nfinish-dialog\nwait 0.6\n", "НовогоНичегоНет", "", nullptr},
    {"every part at step 0", kMonitor + kParts, "", "Текстолит", nullptr},
    {"every part at step 2", kMonitor + "mission step Kep_6lvl_ВирусПриставка 2\n" + kParts, "", "Текстолит", nullptr},
    {"two capacitors are not enough", kMonitor + "give-item Кремний\ngive-item Текстолит\ngive-item Конденсатор 2\n",
     "word:ScreenNoPower", "", [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_6lvl_ВирусПриставка), 0); }},
    {"no power at step 0", kMonitor, "word:ScreenNoPower", "",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_6lvl_ВирусПриставка), 0); }},
    {"repair at step 1", kMonitor + "mission step Kep_6lvl_ВирусПриставка 1\n", "word:RepairMonitor", "",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_6lvl_ВирусПриставка), 2); }},
    {"repair again at step 2", kMonitor + "mission step Kep_6lvl_ВирусПриставка 2\n", "word:RepairMonitor", "",
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_6lvl_ВирусПриставка), 2); }},
    // Past the repair the parts mean nothing: the computer is at rest.
    {"every part past the repair", kMonitor + "mission step Kep_6lvl_ВирусПриставка 3\n" + kParts, "КомпьютерВирус1",
     "", [] { EXPECT_EQ(HomeFixture::Count("Текстолит"), 1); }},
};

// The story is prepared before the hallway is entered, so both the first refresh and the tap see
// the row's state.
TEST_P(HomeHallwayComputer, AnswersTheStory) {
  const ComputerCase& c = GetParam();
  Play(c.prepare);
  Enter("HomeHallway");
  Play("tap ClickComputer\nwait 0.8\n");
  std::string expected = c.dialog;
  // A note is named by its translated text, so "word:ScreenNoPower" loses its five-character
  // prefix and the key ScreenNoPower is looked up.
  if (expected.rfind("word:", 0) == 0) expected = Word(expected.substr(5));
  const Json snap = game->Snapshot();
  EXPECT_EQ(OpenDialog(), expected);
  // Looks at the first character, so a row without a slider must hold "" and not null.
  if (*c.slider) {
    ASSERT_TRUE(snap.contains("slider")) << snap["panels"].dump();
    EXPECT_EQ(snap["slider"]["item"], c.slider);
    EXPECT_EQ(snap["slider"]["difficulty"], 3);
  } else {
    EXPECT_FALSE(snap.contains("slider"));
  }
  // Rows that expect no dialog have nothing to finish, and the slider stays open for them.
  if (!expected.empty()) Play("finish-dialog\nwait 0.6\n");
  // Runs after the close because the dialog's effects are checked here: the repair note takes step
  // 1 to 2, while the ScreenNoPower note leaves step 0 alone.
  if (c.after) c.after();
}

// Each row becomes a test with its own fixture, so missions and items given in one row do not
// reach the next.
INSTANTIATE_TEST_SUITE_P(Rows, HomeHallwayComputer, ::testing::ValuesIn(kComputer));

// Has no printer; the test adds from and target to its failure message instead.
struct MoveCase {
  const char* from;
  const char* target;
  const char* to;
};

class HomeMoves : public HomeFixture, public ::testing::WithParamInterface<MoveCase> {};

// Every plain way between the rooms and out to the street.
const MoveCase kMoves[] = {
    {"HomeHallway", "JumpBedroom", "HomeBedroom"},
    {"HomeHallway", "JumpKitchen", "HomeKitchen"},
    {"HomeHallway", "Exit", "Velgrad"},
    {"HomeBedroom", "_jumpKitchen", "HomeKitchen"},
    {"HomeBedroom", "_hallway", "HomeHallway"},
    {"HomeBedroom", "Exit", "Velgrad"},
    {"HomeKitchen", "JumpBedroom", "HomeBedroom"},
    {"HomeKitchen", "JumpHallway", "HomeHallway"},
    {"HomeKitchen", "Exit", "Velgrad"},
};

// The wait after the tap matches the one in Enter, so the new place has had its first refresh when
// its name is read.
TEST_P(HomeMoves, LeadWhereTheyShow) {
  const MoveCase& c = GetParam();
  Enter(c.from);
  Play(std::string("tap ") + c.target + "\nwait 1.2\n");
  EXPECT_EQ(game->Snapshot()["location"]["crnt"], c.to) << c.from << " " << c.target;
}

INSTANTIATE_TEST_SUITE_P(Rows, HomeMoves, ::testing::ValuesIn(kMoves));

}  // namespace
