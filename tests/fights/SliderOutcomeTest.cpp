/*
 * Wins the slider game once for each row of a table and checks what the win changes in the story.
 * The test prepares the save with runner commands, opens the row's item and hits until the game
 * closes. It then goes through notification, dialogs and reward panel in the order they appear,
 * and runs the row's own check last. That order matters, because rewards are paid when taken and
 * some missions move on only after a dialog.
 */
#include <functional>
#include <vector>

#include "SliderFixture.h"
#include "engine/ui/Label.h"
#include "economy/RewardsTablo.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/Etale.h"
#include "missions/MissionManager.h"
#include "shell/LaungeSystem.h"

namespace {

int Count(const std::string& item) {
  for (const auto& held : SS::sv->Player->ItemsInventory) {
    if (held.Name == item) return held.Cound;
  }
  return 0;
}

// A query that has not been set reads as false, so the expectation fails instead of the call.
bool Step(Mission mission, int step) { return MissionManager::CrntStep && MissionManager::CrntStep(mission, step); }
bool Added(Mission mission) { return MissionManager::Cointains && MissionManager::Cointains(mission); }

// What a won game leaves behind, item by item: the prepared state (author
// commands, as a save would have it), the item and its difficulty, and
// the checks once every dialog and reward it opened has been closed.
struct Outcome {
  const char* item;
  int difficulty;
  const char* prepare;  // runner lines
  std::vector<std::string> dialogs;  // opened by the win, in order
  std::vector<std::string> rewards;  // lines of the reward panel, in order
  std::function<void()> check;
};

class SliderOutcomeTest : public SliderFixture, public ::testing::WithParamInterface<Outcome> {
 protected:
  ClickerIconPlayer::Specifications start;

  void SetUp() override {
    SliderFixture::SetUp();
    // HouseDel is static and outlives a test, so it is cleared before and after each one;
    // otherwise a handler could carry over into the next case.
    Etale::HouseDel = nullptr;
  }
  void TearDown() override {
    Etale::HouseDel = nullptr;
    SliderFixture::TearDown();
  }

  std::vector<std::string> RewardLines() {
    std::vector<std::string> lines;
    for (RewardsTablo* tablo : game->scene().FindObjectsOfType<RewardsTablo>()) {
      // A panel waiting to be destroyed can still be found in the scene, and its lines would be
      // mixed with the current ones.
      if (tablo->gameObject().destroyPending()) continue;
      for (Label* label : tablo->gameObject().GetComponentsInChildren<Label>()) {
        if (label->gameObject().name == "Line") lines.push_back(label->text);
      }
    }
    return lines;
  }
};

// gtest shows a failing case by its item, not as bytes.
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.item << " " << o.prepare; }

// Kept at namespace scope because the table's checks capture nothing; the test sets it back to 0
// before each win.
int houseCalls = 0;

// A row's numbers build on the ratings the test writes into the save: 0.98 and 0.8 are Voviz's,
// 0.03 is Tarvik's. Rows without "hero Voviz" are played as Tarvik.
const Outcome kOutcomes[] = {
    {"Здание", 3, "", {}, {}, [] { EXPECT_EQ(houseCalls, 1); }},
    {"Сок", 1, "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\nmission step Kep_4lvl_ВирусШтаб 3\n", {"СокДостал"},
     {"NewBlock", "exp 120"},
     [] {
       EXPECT_NEAR(SS::sv->Player->StatAgress, 0.98f - 0.1f, 1e-5f);
       EXPECT_NEAR(SS::sv->Player->StatOrlen, 0.8f + 0.13f, 1e-5f);
       EXPECT_TRUE(Step(Mission::Kep_4lvl_ВирусШтаб, 4));
       EXPECT_EQ(SS::sv->CrntLoc, Location::SuperMarket);
       EXPECT_EQ(SS::sv->Player->LVL, 2) << "120 experience: a level and 20 over";
       EXPECT_FLOAT_EQ(SS::sv->Player->EXP, 20.0f);
     }},
    {"Рамен", 2, "give-item Лапша 2\nmission add Kep_5lvl_ТарвикСпасиДев\n", {"УжинГотов"}, {},
     [] {
       // Two were given, so the win uses up one.
       EXPECT_EQ(Count("Лапша"), 1);
       EXPECT_TRUE(Step(Mission::Kep_5lvl_ТарвикСпасиДев, 1));
       EXPECT_NEAR(SS::sv->Player->StatOrlen, 0.03f + 0.15f, 1e-5f);
     }},
    {"Рыба", 1, "give-item Удочка\n", {}, {}, [] { EXPECT_EQ(Count("Рыба"), 1); }},
    {"Текстолит", 3,
     "hero Voviz\ngive-item Кремний\ngive-item Текстолит\ngive-item Конденсатор 4\nmission add "
     "Kep_6lvl_ВирусПриставка\nmission step Kep_6lvl_ВирусПриставка 2\ngoto HomeHallway\nwait 1.2\n",
     {"МониторПочинил"}, {},
     [] {
       EXPECT_EQ(SS::sv->CrntLoc, Location::Velgrad);
       EXPECT_TRUE(Step(Mission::Kep_6lvl_ВирусПриставка, 3));
       EXPECT_EQ(Count("Кремний"), 0);
       EXPECT_EQ(Count("Текстолит"), 0);
       // Four were given, so the repair takes three, along with the one Кремний and the one
       // Текстолит.
       EXPECT_EQ(Count("Конденсатор"), 1);
       EXPECT_NEAR(SS::sv->Player->StatAgress, 0.98f - 0.1f, 1e-5f);
       bool logged = false;
       for (const Debug::Line& line : Debug::Lines()) logged = logged || line.text == "Yes";
       EXPECT_TRUE(logged);
     }},
    {"Бачок", 1, "", {}, {},
     [] {
       EXPECT_EQ(Count("Компас"), 1);
       EXPECT_TRUE(Added(Mission::КомпасПирата));
       EXPECT_EQ(Count("Конденсатор"), 0);
     }},
    {"Бачок", 1, "hero Voviz\n", {}, {},
     [] {
       EXPECT_EQ(Count("Конденсатор"), 1);
       EXPECT_EQ(Count("Компас"), 0);
       EXPECT_FALSE(Added(Mission::КомпасПирата)) << "the compass is Tarvik's";
     }},
    {"Кремний", 3, "", {}, {}, [] { EXPECT_EQ(Count("Кремний"), 1); }},
    {"Уборка", 2, "give-item РукиДомашнихЗабот\nmission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 1\n",
     {}, {},
     [] {
       EXPECT_NEAR(SS::sv->Player->StatOrlen, 0.03f + 0.2f, 1e-5f);
       EXPECT_TRUE(Step(Mission::Kep_7lvl_ТарвикТобас, 2));
     }},
    {"Камушек", 4, "mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 5\n", {"МирелаОрлена"},
     {"NewBlock", "exp 150"},
     [] {
       EXPECT_EQ(Count("Катана"), 1);
       EXPECT_TRUE(Step(Mission::Kep_7lvl_ТарвикТобас, 6));
       EXPECT_EQ(SS::sv->Player->LVL, 2);
       // 150 from level 1 passes the threshold of 100 and leaves 50.
       EXPECT_FLOAT_EQ(SS::sv->Player->EXP, 50.0f);
     }},
    {"Рак", 1, "", {}, {}, [] { EXPECT_EQ(Count("Рак"), 0) << "not an item the game knows an outcome for"; }},
};

// The notification a win shows, if it shows one.
std::string NoteOf(const Outcome& o) {
  const std::string item = o.item;
  if (item == "Рыба" || item == "Кремний") return LaungeSystem::RewardItem(item);
  // The two rows for this item differ in their hero, and the Tarvik row is the one with nothing to
  // prepare. Adding commands to that row would make this pick the wrong reward.
  if (item == "Бачок") return LaungeSystem::RewardItem(std::string(o.prepare).empty() ? "Компас" : "Конденсатор");
  if (item == "Уборка") return LaungeSystem::Word("Квартира убрана");
  // An empty note means that the row's notification isn't checked.
  return "";
}

TEST_P(SliderOutcomeTest, AWinDoesWhatTheItemMeansToTheStory) {
  const Outcome& o = GetParam();
  // The heroes' starting ratings, as the portal gives them.
  StartStory([](Json& save) {
    save["Tarvik"]["StatOrlen"] = 0.03f;
    save["Tarvik"]["StatAgress"] = 0.04f;
    save["Voviz"]["StatOrlen"] = 0.8f;
    save["Voviz"]["StatAgress"] = 0.98f;
  });
  // The counter is reset and the handler set before the game opens, so only this win is counted.
  houseCalls = 0;
  Etale::HouseDel = [] { ++houseCalls; };
  Script(o.prepare);
  Open(o.item, o.difficulty);
  HitUntilClosed();
  const std::string note = NoteOf(o);
  if (!note.empty()) {
    // The note is looked for first, because the finish-dialog commands below may close it.
    EXPECT_NE(DialogAutomation::Snapshot(&game->scene()).dump().find(note), std::string::npos) << note;
  }
  for (const std::string& dialog : o.dialogs) {
    EXPECT_EQ(OpenDialog(), dialog);
    Script("finish-dialog\n");
  }
  // A row that lists no dialog still gets one finish-dialog, to clear what the win may have put up
  // before the reward lines are read.
  if (o.dialogs.empty()) Script("finish-dialog\n");
  Seconds(0.6f);
  std::vector<std::string> want;
  for (const std::string& line : o.rewards) {
    // The number starts after "exp ", so "exp 120" gives 120. A reward line must be either
    // "NewBlock" or have this form, or stoi throws.
    want.push_back(line == "NewBlock" ? LaungeSystem::Word("NewBlock")
                                      : LaungeSystem::RewardExp(std::stoi(line.substr(4))));
  }
  EXPECT_EQ(RewardLines(), want);
  // The checks on experience need the reward to be taken first; a row without rewards has no panel
  // to tap.
  if (!want.empty()) Tap("Take");
  Seconds(1.6f);  // jumps and experience
  Script("finish-dialog\n");  // a level-up panel may follow; it is not ours to close
  o.check();
}

INSTANTIATE_TEST_SUITE_P(Items, SliderOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const ::testing::TestParamInfo<Outcome>& info) {
                           // The index serves as the name because gtest wants plain ASCII letters
                           // and digits there, unique in the suite, while the items are Cyrillic
                           // and one occurs twice.
                           return "case" + std::to_string(info.index);
                         });

}  // namespace
