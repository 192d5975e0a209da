// The samurai's home: his complaint on arrival, the chest locked by a
// sequence of answers, and the little box with the hint to it.
#include <string>
#include <vector>

#include "WildFixture.h"
#include "engine/ui/Label.h"
#include "locations/Build.h"

namespace {

// Plays the samurai's home as Voviz through scripted commands and checks what the player would
// then find: the place, the talk on top, mission steps, coins and the chest. HomeArrival stops
// before the visit, so its tests enter and answer by themselves. HomeChest builds on it by going
// in and hearing the complaint first, which leaves the chest ready to tap. Its Open helper feeds
// answers to the chest, both for the table of sequences and for the single tests.
class HomeArrival : public WildFixture {
 protected:
  void SetUp() override {
    WildFixture::SetUp();
    Play("hero Voviz\n");
  }
};

TEST_F(HomeArrival, TheSamuraiComplainsUntilHeIsHeard) {
  Enter("PredatoryHome");
  EXPECT_EQ(OpenDialog(), "СамурайЖалуется");
  Answer(1);
  Play("wait 1.2\n");
  EXPECT_EQ(Crnt(), "PredatoryHome");
  // Hearing him out starts the errand at step 0; the refusal test below expects -1, an errand not
  // taken.
  EXPECT_EQ(StepOf(Mission::НепокорныйСундук), 0);
  EXPECT_EQ(TopName(), "") << "heard once, he does not complain again";
  Enter("PradatoryPath");
  Enter("PredatoryHome");
  EXPECT_EQ(TopName(), "");
}

TEST_F(HomeArrival, RefusedSendsThePlayerBackToThePath) {
  Enter("PredatoryHome");
  Answer(2);
  Play("wait 1.2\n");
  EXPECT_EQ(Crnt(), "PradatoryPath");
  EXPECT_EQ(StepOf(Mission::НепокорныйСундук), -1);
}

TEST_F(HomeArrival, TheExitLeadsToThePath) {
  Enter("PredatoryHome");
  Answer(1);
  Play("wait 1.2\ntap JumpExit\nwait 1.2\n");
  EXPECT_EQ(Crnt(), "PradatoryPath");
}

TEST_F(HomeArrival, TheChestIsGoneOnceOpened) {
  Enter("PredatoryHome");
  Answer(1);
  Play("wait 1.2\n");
  EXPECT_TRUE(Shown("_chest"));
  // On the refresh after a talk.
  Play("mission complete НепокорныйСундук\nnotify x\nfinish-dialog\nwait 1.2\n");
  EXPECT_FALSE(Shown("_chest"));
  // And on the next start of the layout, before its first refresh.
  Enter("PradatoryPath");
  // The jump is played by hand with a wait of 0.7, shorter than the 1.2 used after talks, to catch
  // the layout early. The assertion on the place comes first, since a chest missing elsewhere
  // would prove nothing.
  Play("goto PredatoryHome\nwait 0.7\n");
  ASSERT_EQ(Crnt(), "PredatoryHome");
  EXPECT_FALSE(Shown("_chest"));
}

// The chest asks again after every answer until the fifth one.
class HomeChest : public HomeArrival {
 protected:
  void SetUp() override {
    HomeArrival::SetUp();
    Enter("PredatoryHome");
    Answer(1);
    Play("wait 1.2\n");
    ASSERT_EQ(TopName(), "");
  }
  // The check before each answer means 5 has to come last in a list, because it ends the
  // questions. A failed assertion returns from this helper only, and the calling test goes on.
  void Open(const std::vector<int>& answers) {
    Play("tap _chest\nwait 0.3\n");
    ASSERT_EQ(TopName(), "Сундук");
    for (int answer : answers) {
      ASSERT_EQ(TopName(), "Сундук") << "the chest stopped asking";
      Answer(answer);
    }
  }
};

struct ChestCase {
  const char* what;
  std::vector<int> answers;  // choices tapped, the last one the fifth
  bool opens;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the type; a
// failing row then prints its name.
void PrintTo(const ChestCase& c, std::ostream* os) { *os << c.what; }

class ChestRows : public HomeChest, public ::testing::WithParamInterface<ChestCase> {};

// The chest opens to 1 three times, 3 once, 2 four times, then 5. A wrong answer sticks until 4
// clears it: 1, 2 and then the whole sequence stays shut, while 1, 2, 4 and the whole sequence
// opens. Rows with one answer missing, added or swapped stay shut as well.
const ChestCase kChest[] = {
    {"the right sequence", {1, 1, 1, 3, 2, 2, 2, 2, 5}, true},
    {"the fifth at once", {5}, false},
    {"a wrong second answer", {1, 2, 5}, false},
    {"a wrong answer mended by nothing", {1, 2, 1, 1, 1, 3, 2, 2, 2, 2, 5}, false},
    {"the fourth starts over after a wrong answer", {1, 2, 4, 1, 1, 1, 3, 2, 2, 2, 2, 5}, true},
    {"the fourth starts over mid-way", {1, 1, 1, 3, 2, 4, 1, 1, 1, 3, 2, 2, 2, 2, 5}, true},
    {"one first answer too many", {1, 1, 1, 1, 3, 2, 2, 2, 2, 5}, false},
    {"the third too early", {1, 1, 3, 2, 2, 2, 2, 5}, false},
    {"the third twice", {1, 1, 1, 3, 3, 2, 2, 2, 2, 5}, false},
    {"the first in the third's place", {1, 1, 1, 1, 2, 2, 2, 2, 5}, false},
    {"the second in the third's place", {1, 1, 1, 2, 2, 2, 2, 2, 5}, false},
    {"one second answer short", {1, 1, 1, 3, 2, 2, 2, 5}, false},
    {"one second answer too many", {1, 1, 1, 3, 2, 2, 2, 2, 2, 5}, false},
};

TEST_P(ChestRows, OpensOnlyToTheSequence) {
  const ChestCase& c = GetParam();
  const int coins = SS::sv->Player->Coins;
  Open(c.answers);
  if (!c.opens) {
    // The failure is a note, compared by its text through Word, while the success below is a
    // dialog compared by its name.
    EXPECT_EQ(TopName(), Word("СундукЗакрыт"));
    EXPECT_FALSE(SS::sv->BitaVoviz);
    EXPECT_FALSE(Completed(Mission::НепокорныйСундук));
    return;
  }
  EXPECT_EQ(TopName(), "СундукОткрыт");
  EXPECT_FALSE(SS::sv->BitaVoviz) << "set when the talk closes";
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_TRUE(SS::sv->BitaVoviz);
  EXPECT_TRUE(Completed(Mission::НепокорныйСундук));
  EXPECT_FALSE(Shown("_chest"));
  ASSERT_TRUE(PanelOpen("RewardsTablo"));
  // The panel being open does not pay yet; the thousand coins come when it is closed.
  EXPECT_EQ(SS::sv->Player->Coins, coins);
  Play("key escape\nwait 0.6\n");
  EXPECT_EQ(SS::sv->Player->Coins, coins + 1000);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChestRows, ::testing::ValuesIn(kChest));

TEST_F(HomeChest, EachAnswerIsLoggedByItsNumber) {
  Debug::ClearLines();
  Open({3, 1, 4, 2, 5});
  std::string logged;
  for (const auto& line : Debug::Lines()) {
    // Keeps one-character lines from 1 to 5 and drops other log output; the order stays, so 3, 1,
    // 4, 2, 5 joins to 31425.
    if (line.text.size() == 1 && line.text[0] >= '1' && line.text[0] <= '5') logged += line.text;
  }
  EXPECT_EQ(logged, "31425");
}

TEST_F(HomeChest, ANewTapOnTheChestStartsOver) {
  // Without a fresh start the leftover 1, 2 would spoil the right sequence, as in the table's row
  // that has no 4.
  Open({1, 2, 5});
  Play("finish-dialog\nwait 1.2\n");
  Open({1, 1, 1, 3, 2, 2, 2, 2, 5});
  EXPECT_EQ(TopName(), "СундукОткрыт");
}

TEST_F(HomeChest, TheBoxShowsTheHintOverThePanels) {
  Play("tap ClickBox\nwait 0.6\n");
  ASSERT_TRUE(PanelOpen("PanelInfoNovella"));
  GameObject* panel = game->scene().Find(Build::kObjectName)->FindChild("PanelInfoNovella");
  ASSERT_NE(panel, nullptr) << "a child of the panels' canvas";
  const Label* text = panel->FindChild("Text")->GetComponent<Label>();
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text.find("moon"), std::string::npos) << text->text;
  Play("tap ClickClose\nwait 0.6\n");
  EXPECT_FALSE(PanelOpen("PanelInfoNovella"));
  // Each tap brings it back.
  Play("tap ClickBox\nwait 0.6\n");
  EXPECT_TRUE(PanelOpen("PanelInfoNovella"));
}

}  // namespace
