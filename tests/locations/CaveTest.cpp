// The cave: the hungry creature's errand (a fish, then a crayfish, for the
// Zunkoti key), the spider queen, and the way to Kagiyar.
#include <string>

#include "WildFixture.h"

namespace {

struct SightCase {
  const char* what;
  const char* prepare;
  bool cave, spider;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.what; }

class CaveSight : public WildFixture, public ::testing::WithParamInterface<SightCase> {};

// For the default hero the entrance shows without the hunger errand and at its steps 0 and 1, then
// goes at step 2 or on completion. Voviz keeps it even after completion. The spider depends on its
// own errand alone: the row with ЛютыйГолод at 2 and КоролеваПауков at 0 hides the entrance and
// still shows the spider.
const SightCase kSights[] = {
    {"before the hunger", "", true, false},
    {"hungry for a fish", "mission add ЛютыйГолод\n", true, false},
    {"hungry for a crayfish", "mission add ЛютыйГолод\nmission step ЛютыйГолод 1\n", true, false},
    {"fed, the key given", "mission add ЛютыйГолод\nmission step ЛютыйГолод 2\n", false, false},
    {"the hunger over", "mission add ЛютыйГолод\nmission complete ЛютыйГолод\n", false, false},
    {"the spider alive", "mission add КоролеваПауков\n", true, true},
    {"the spider killed", "mission add КоролеваПауков\nmission step КоролеваПауков 1\n", true, false},
    {"fed, the spider alive", "mission add ЛютыйГолод\nmission step ЛютыйГолод 2\nmission add КоролеваПауков\n",
     false, true},
    {"Voviz, the hunger over", "mission add ЛютыйГолод\nmission complete ЛютыйГолод\nhero Voviz\n", true, false},
    {"Voviz never meets the spider", "mission add КоролеваПауков\nhero Voviz\n", true, false},
};

TEST_P(CaveSight, ShowsWhatTheHeroMayUse) {
  const SightCase& c = GetParam();
  // The state is prepared before the place is entered, so the buttons are judged as the place
  // comes up with it.
  Play(c.prepare);
  Enter("Cave");
  EXPECT_EQ(Shown("_caveBttn"), c.cave);
  EXPECT_EQ(Shown("_spiderBttn"), c.spider);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaveSight, ::testing::ValuesIn(kSights));

struct HungerCase {
  const char* what;
  const char* prepare;
  const char* dialog;  // opened by the tap ("word:KEY" for a note)
  int stepAfter;       // ЛютыйГолод's step once it closes (-1: not active)
  // What the inventory holds afterwards, not the change: a fish given and eaten reads 0, one given
  // and refused reads 1.
  int fish, crayfish, key;
  float resident;  // StatResident gained
};

void PrintTo(const HungerCase& c, std::ostream* os) { *os << c.what; }

class CaveHunger : public WildFixture, public ::testing::WithParamInterface<HungerCase> {};

// Plays the first meeting to its end, so that a later tap in the cave goes on to the dialogs that
// follow it.
const char kSeen[] = "dialog Голод1\nfinish-dialog\nwait 1.2\n";

// Each feeding needs its own item at its own step. A fish at step 0 is taken, moves the errand to
// 1 and adds 0.1; a crayfish at step 1 is taken, moves it to 2, gives the key and adds 0.05. A
// fish at step 1 is the wrong food, so it stays in the inventory and the step stays 1.
const HungerCase kHunger[] = {
    {"the first meeting", "", "Голод1", 0, 0, 0, 0, 0.0f},
    {"the first meeting, a fish in hand", "give-item Рыба\n", "Голод1", 0, 1, 0, 0, 0.0f},
    {"a fish for the creature", "mission add ЛютыйГолод\ngive-item Рыба\n", "Голод2ЕстьРыба", 1, 0, 0, 0, 0.1f},
    {"no fish yet", "mission add ЛютыйГолод\n", "Голод2НетРыбы", 0, 0, 0, 0, 0.0f},
    {"a crayfish for the key", "mission add ЛютыйГолод\nmission step ЛютыйГолод 1\ngive-item Рак\n", "ЕстьРак", 2,
     0, 0, 1, 0.05f},
    {"no crayfish yet", "mission add ЛютыйГолод\nmission step ЛютыйГолод 1\ngive-item Рыба\n", "НетРак", 1, 1, 0, 0,
     0.0f},
    {"Voviz: too dark", "hero Voviz\nmission add ЛютыйГолод\ngive-item Рыба\n", "word:NowWay", 0, 1, 0, 0, 0.0f},
};

TEST_P(CaveHunger, FeedsTheCreatureInItsOrder) {
  const HungerCase& c = GetParam();
  // Made a std::string because == on two char pointers would compare addresses, not text.
  const bool first = std::string(c.dialog) == "Голод1";
  if (!first) Play(kSeen);
  Play(c.prepare);
  // Zeroed after kSeen and the row's script, so whatever they did to the stat is dropped and the
  // final check reads the gain alone.
  SS::sv->Player->StatResident = 0.0f;
  Enter("Cave");
  Play("tap _caveBttn\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), Expected(c.dialog));
  EXPECT_FALSE(Shown("_caveBttn")) << "hidden while it talks";
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_EQ(StepOf(Mission::ЛютыйГолод), c.stepAfter);
  EXPECT_EQ(Count("Рыба"), c.fish);
  EXPECT_EQ(Count("Рак"), c.crayfish);
  EXPECT_EQ(Count("КлючЗункоти"), c.key);
  EXPECT_NEAR(SS::sv->Player->StatResident, c.resident, 1e-5f);
  // The refresh after the talk brings the entrance back while there is more to say.
  EXPECT_EQ(Shown("_caveBttn"), c.stepAfter != 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaveHunger, ::testing::ValuesIn(kHunger));

class CavePlace : public WildFixture {};

TEST_F(CavePlace, VovizAlwaysHearsItIsTooDark) {
  Play("hero Voviz\n");
  Enter("Cave");
  // The second round shows that the note is repeated and the entrance returns each time, unlike a
  // dialog that plays once.
  for (int i = 0; i < 2; ++i) {
    Play("tap _caveBttn\nwait 0.3\n");
    EXPECT_EQ(OpenDialog(), Word("NowWay"));
    Play("finish-dialog\nwait 1.2\n");
    EXPECT_TRUE(Shown("_caveBttn"));
  }
  // -1 means not active: Voviz's taps do not start the errand that the default hero's first
  // meeting adds.
  EXPECT_EQ(StepOf(Mission::ЛютыйГолод), -1);
}

TEST_F(CavePlace, TheSpiderKilledMovesTheQueensErrandOn) {
  Play("mission add КоролеваПауков\n");
  Enter("Cave");
  Play("tap _spiderBttn\nwait 0.6\n");
  ASSERT_EQ(FightEnemy(), "Паучиха");
  WinFight();
  EXPECT_EQ(OpenDialog(), Word("KillSpider"));
  EXPECT_EQ(StepOf(Mission::КоролеваПауков), 1);
  EXPECT_FALSE(Shown("_spiderBttn"));
}

TEST_F(CavePlace, TheSpiderWinsAndSaysWhatIsMissing) {
  Play("mission add КоролеваПауков\n");
  Enter("Cave");
  Play("tap _spiderBttn\nwait 0.6\n");
  LoseFight();
  // A defeat needs a longer wait before its dialog is looked for.
  Play("wait 4\n");
  EXPECT_EQ(StepOf(Mission::КоролеваПауков), 0);
  // The advice itself is not pinned down: some dialog must be open, and it must not be the one for
  // a victory.
  EXPECT_NE(OpenDialog(), "");
  EXPECT_NE(OpenDialog(), Word("KillSpider"));
  Play("finish-dialog\nwait 1.2\n");
  // The step stayed at 0, so the spider is offered again for another try.
  EXPECT_TRUE(Shown("_spiderBttn"));
}

TEST_F(CavePlace, TheWayToKagiyar) {
  Enter("Cave");
  // The object is spelled ClickAngiyar, while the place it leads to is Kagiyar.
  Play("tap ClickAngiyar\nwait 1.2\n");
  EXPECT_EQ(Crnt(), "Kagiyar");
}

}  // namespace
