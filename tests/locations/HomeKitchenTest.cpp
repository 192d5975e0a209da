// The kitchen: when Orlen and the stove are offered, what Orlen says at
// each step and what it moves on, and the stove.
#include <functional>
#include <string>

#include "HomeFixture.h"
#include "state/ST.h"

namespace {

// A mission starts at step 0 when added; rows that need a later step append a "mission step" line.
const char* const kDarkHero = "mission add Kep_3lvl_DarkHero\n";
const char* const kRescue = "mission add Kep_5lvl_ТарвикСпасиДев\n";
const char* const kCleaning = "mission add Kep_7lvl_ТарвикТобас\n";

// ------------------------------------------------------------ arriving

struct ArrivalCase {
  // The row's words in test output, through PrintTo.
  const char* what;
  std::string prepare;
  bool orlen;   // Orlen is in the kitchen
  // Separate from orlen: after the ramen she is in the room, yet has nothing to be tapped for.
  bool button;  // her button is offered after the refresh
  bool stove;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.what; }

// Covers only what is on offer on arrival; the answers to a tap belong to HomeKitchenOrlen and
// HomeKitchenStove.
class HomeKitchenArrival : public HomeFixture, public ::testing::WithParamInterface<ArrivalCase> {};

// Along the rescue, step 0 offers the stove without Orlen, step 1 has Orlen without a button, and
// step 3 has neither. Step 2 has no row because entering then opens a dialog by itself, which the
// test below forbids; OrlenGoneIsFoundOnceByEntering covers it.
const ArrivalCase kArrivals[] = {
    {"nothing to say", "", true, false, false},
    {"the second talk", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 1\n", true, true, false},
    {"the cloak back from the wash", "give-item ПлащОрлены\n", true, true, false},
    {"the cloak washed, Kepler next", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 3\n", true, true, false},
    {"to the headquarters", "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\n", true, true, false},
    {"Orlen away, the stove", kRescue, false, false, true},
    {"after the ramen", std::string(kRescue) + "mission step Kep_5lvl_ТарвикСпасиДев 1\n", true, false, false},
    {"gone for good", std::string(kRescue) + "mission step Kep_5lvl_ТарвикСпасиДев 3\n", false, false, false},
    {"to the workshop", "hero Voviz\nmission add Kep_6lvl_ВирусПриставка\n", true, true, false},
    {"the cleaning asked", kCleaning, true, true, false},
    {"the cleaning under way", std::string(kCleaning) + "mission step Kep_7lvl_ТарвикТобас 1\n", true, false, false},
    {"the cleaning done", std::string(kCleaning) + "mission step Kep_7lvl_ТарвикТобас 2\n", true, true, false},
    {"on to Tobas", std::string(kCleaning) + "mission step Kep_7lvl_ТарвикТобас 3\n", true, false, false},
};

// Read after Enter's wait, since the buttons are settled by the refresh. Shown is also false for a
// name the layout does not have, so a renamed object is noticed only by the rows that expect it.
TEST_P(HomeKitchenArrival, OffersWhatTheStepAllows) {
  const ArrivalCase& c = GetParam();
  Play(c.prepare);
  Enter("HomeKitchen");
  EXPECT_EQ(Shown("_orlen"), c.orlen);
  EXPECT_EQ(Shown("_growBttn"), c.button);
  EXPECT_EQ(Shown("_kitchenBttn"), c.stove);
  EXPECT_EQ(OpenDialog(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, HomeKitchenArrival, ::testing::ValuesIn(kArrivals));

class HomeKitchenRoom : public HomeFixture {};

// The kitchen is left and entered again after the hero changes, so the second pair of checks reads
// a fresh arrival and not a layout set up for the other hero.
TEST_F(HomeKitchenRoom, EachHeroSeesTheirOwnOrlen) {
  Enter("HomeKitchen");
  EXPECT_TRUE(Shown("_black"));
  EXPECT_FALSE(Shown("_white"));
  Play("hero Voviz\n");
  Enter("HomeHallway");
  Enter("HomeKitchen");
  EXPECT_TRUE(Shown("_white"));
  EXPECT_FALSE(Shown("_black"));
}

// Entering at step 0 of the rescue costs one Лапша: 3 given, 2 left. Once ОрленаГражданский has
// been played the count must stay at 2, though the mission is still on.
TEST_F(HomeKitchenRoom, ANoodleGoesForOrlensDinnerUntilShesToldOfTheCivilian) {
  Play(std::string(kRescue) + "give-item Лапша 3\n");
  Enter("HomeKitchen");
  EXPECT_EQ(Count("Лапша"), 2) << "one noodle taken, the others kept";
  // The wait is long enough for another refresh, the moment at which a second one could be taken.
  Play("dialog ОрленаГражданский\nfinish-dialog\nwait 1.2\n");
  EXPECT_EQ(Count("Лапша"), 2) << "the refresh after that dialog takes none";
}

// With none held the count stays at 0 and does not go below it, and the stove is offered all the
// same.
TEST_F(HomeKitchenRoom, NoNoodleIsNothingToTake) {
  Play(kRescue);
  Enter("HomeKitchen");
  EXPECT_EQ(Count("Лапша"), 0);
  EXPECT_TRUE(Shown("_kitchenBttn"));
}

// Step 2 lasts only until the dialog is closed: entering plays ОрленыНет, closing it moves the
// mission to 3, and at 3 a refresh finds nothing to play.
TEST_F(HomeKitchenRoom, OrlenGoneIsFoundOnceByEntering) {
  Play(std::string(kRescue) + "mission step Kep_5lvl_ТарвикСпасиДев 2\n");
  Enter("HomeKitchen");
  EXPECT_FALSE(Shown("_orlen"));
  EXPECT_EQ(OpenDialog(), "ОрленыНет");
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_EQ(StepOf(Mission::Kep_5lvl_ТарвикСпасиДев), 3);
  EXPECT_EQ(OpenDialog(), "") << "the refresh after it does not play it again";
  // A further wait gives a late refresh its chance to repeat the dialog.
  Play("wait 1.2\n");
  EXPECT_EQ(OpenDialog(), "");
}

// ------------------------------------------------------------ Orlen's button

struct OrlenCase {
  const char* what;
  std::string prepare;
  // The hero's class when the button is tapped; "level:2" in the dialog column is the message that
  // class 2 is needed.
  int level;
  // Goes into ST::sv->LvlKepler. It decides the answer at step 3 of Kep_3lvl_DarkHero: 2 brings
  // the reminder, 1 brings nothing.
  int kepler;
  const char* dialog;           // a dialog name, "word:KEY" for a note, "level:N" for the level message, "" for none
  bool fades;                   // Orlen fades while the dialog runs
  std::function<void()> after;  // once the dialog and its rewards are closed
};

void PrintTo(const OrlenCase& c, std::ostream* os) { *os << c.what; }

class HomeKitchenOrlen : public HomeFixture, public ::testing::WithParamInterface<OrlenCase> {};

// The test sets this to zero before the tap, so a row reads the dialog's own change here, such as
// -0.2.
float Agress() { return SS::sv->Player->StatAgress; }

// The rows also fix which answer wins. At step 1 of Kep_3lvl_DarkHero the second talk comes before
// the washed cloak; at steps 2 and 3, and during Kep_4lvl_ВирусШтаб, the cloak comes first. The
// cloak is taken even at class 1, where the reminder and the headquarters are refused.
const OrlenCase kOrlen[] = {
    {"the second talk", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 1\ngive-item ПлащОрлены\n", 1, 0,
     "Второй Далог Орлены и Тарвика", true,
     [] {
       EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_3lvl_DarkHero), 2);
       // The talk hands over the ГрязныйПлащ without touching the ПлащОрлены already held.
       EXPECT_EQ(HomeFixture::Count("ГрязныйПлащ"), 1);
       EXPECT_EQ(HomeFixture::Count("ПлащОрлены"), 1) << "the washed cloak waits for the next talk";
     }},
    {"the washed cloak", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 2\ngive-item ПлащОрлены\n", 1, 0,
     "Вещи Постираны", true,
     [] {
       EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_3lvl_DarkHero), 3);
       EXPECT_EQ(HomeFixture::Count("ПлащОрлены"), 0);
       // This is the hero's total, not a gain, so experience already in the starting save would
       // count towards the 40.
       EXPECT_FLOAT_EQ(SS::sv->Player->EXP, 40.0f);
     }},
    {"the washed cloak wins over the headquarters",
     "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\ngive-item ПлащОрлены\n", 2, 0, "Вещи Постираны", true,
     [] {
       // One tap gives one answer: the cloak is taken and the headquarters talk stays at step 0.
       EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_4lvl_ВирусШтаб), 0);
       EXPECT_EQ(HomeFixture::Count("ПлащОрлены"), 0);
     }},
    {"the washed cloak at step 3", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 3\ngive-item ПлащОрлены\n",
     2, 2, "Вещи Постираны", true, [] { EXPECT_EQ(HomeFixture::Count("ПлащОрлены"), 0); }},
    {"Kepler 2 is not enough", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 3\n", 2, 2,
     "word:KeplerNeed3lvl", false, [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_3lvl_DarkHero), 3); }},
    {"other Kepler levels say nothing", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 3\n", 2, 1, "", false,
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_3lvl_DarkHero), 3); }},
    {"the Kepler reminder needs class B", std::string(kDarkHero) + "mission step Kep_3lvl_DarkHero 3\n", 1, 2,
     "level:2", false, nullptr},
    {"to the headquarters", "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\n", 2, 0, "СтреллЗоветВШтаб", true,
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_4lvl_ВирусШтаб), 1); }},
    {"the headquarters need class B", "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\n", 1, 0, "level:2", false,
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_4lvl_ВирусШтаб), 0); }},
    {"to the workshop", "hero Voviz\nmission add Kep_6lvl_ВирусПриставка\n", 3, 0, "ВирусВМастерскую", true,
     [] {
       EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_6lvl_ВирусПриставка), 1);
       // Compared with a tolerance because the stat is a float.
       EXPECT_NEAR(Agress(), -0.2f, 1e-5f);
     }},
    {"the workshop needs class A", "hero Voviz\nmission add Kep_6lvl_ВирусПриставка\n", 2, 0, "level:3", false,
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_6lvl_ВирусПриставка), 0); }},
    {"the cleaning", kCleaning, 3, 0, "ЯУберусь", true,
     [] {
       EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_7lvl_ТарвикТобас), 1);
       EXPECT_NEAR(Agress(), -0.05f, 1e-5f);
     }},
    {"the cleaning needs class A", kCleaning, 2, 0, "level:3", false,
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_7lvl_ТарвикТобас), 0); }},
    {"to Tobas", std::string(kCleaning) + "mission step Kep_7lvl_ТарвикТобас 2\n", 1, 0, "ИдёмКТобасу", true,
     [] { EXPECT_EQ(HomeFixture::StepOf(Mission::Kep_7lvl_ТарвикТобас), 3); }},
};

// Sets up the row, taps Orlen's button, checks the answer while it is open, closes it with its
// reward, lets a refresh pass and only then checks the story. The order matters: the fade shows
// only before the refresh, the rewards only after the panel has closed.
TEST_P(HomeKitchenOrlen, AnswersTheStep) {
  const OrlenCase& c = GetParam();
  Play(c.prepare);
  // Set after the prepare lines, so the row's class is the one in force when the kitchen is
  // entered.
  Level(c.level);
  ASSERT_TRUE(ST::sv);
  ST::sv->LvlKepler = c.kepler;
  Enter("HomeKitchen");
  SS::sv->Player->StatAgress = 0.0f;  // the rows' changes read as they are
  // Without the button the tap could not be made, and the checks after it would say nothing about
  // Orlen.
  ASSERT_TRUE(Shown("_growBttn"));
  // The kitchen has one picture of Orlen for each hero, and the fade has to be read from the one
  // on show.
  const char* orlen = SS::sv->Player->Name == Player::Voviz ? "_white" : "_black";
  Play("tap _growBttn\nwait 0.6\n");
  EXPECT_FALSE(Shown("_growBttn")) << "the button goes at the tap";
  std::string expected = c.dialog;
  if (expected.rfind("word:", 0) == 0) expected = Word(expected.substr(5));
  // "level:3" loses six characters, the rest becomes the number 3, and the message for class 3 is
  // what the dialog must be called.
  if (expected.rfind("level:", 0) == 0) expected = LaungeSystem::NeedCharacterLvl(std::stoi(expected.substr(6)));
  EXPECT_EQ(OpenDialog(), expected);
  // Alpha gives -1 when the picture is missing, which matches neither 0 nor 1, so a lost object
  // fails here.
  EXPECT_NEAR(Alpha(orlen), c.fades ? 0.0f : 1.0f, 1e-4f);
  if (!expected.empty()) Play("finish-dialog\nwait 1\n");
  // A reward panel pays when it closes.
  if (!game->Snapshot()["panels"].empty()) Play("key escape\nwait 0.6\n");
  // Time for a refresh after the dialog and the reward, so the next check sees Orlen restored.
  Play("wait 1.2\n");
  EXPECT_NEAR(Alpha(orlen), 1.0f, 1e-4f) << "the refresh brings Orlen back";
  if (c.after) c.after();
}

INSTANTIATE_TEST_SUITE_P(Rows, HomeKitchenOrlen, ::testing::ValuesIn(kOrlen));

// Sets no class: the one in the save is already below the 2 this talk needs.
TEST_F(HomeKitchenRoom, ALevelRefusalLeavesOrlenAndHidesTheButtonUntilTheRefresh) {
  Play("hero Voviz\nmission add Kep_4lvl_ВирусШтаб\n");
  Enter("HomeKitchen");
  Play("tap _growBttn\nwait 0.8\n");
  EXPECT_EQ(OpenDialog(), LaungeSystem::NeedCharacterLvl(2));
  EXPECT_NEAR(Alpha("_white"), 1.0f, 1e-4f);
  EXPECT_FALSE(Shown("_growBttn"));
  // The mission is still at step 0 after the refusal, so the next refresh offers the same talk
  // again.
  Play("finish-dialog\nwait 1.2\n");
  EXPECT_TRUE(Shown("_growBttn"));
}

TEST_F(HomeKitchenRoom, OrlenWithNothingToSayOnlyFades) {
  // Her button is offered only for a step she answers, so the last row is
  // reached by the handler itself.
  Enter("HomeKitchen");
  // Stops the test here, as the next line goes through the pointer.
  ASSERT_NE(Script(), nullptr);
  // Calls the handler by name, past the button that is not on offer in this state.
  Script()->Click("ClickOrlen", "");
  Play("wait 0.6\n");
  EXPECT_EQ(OpenDialog(), "");
  // The handler hides the button and fades Orlen even when no dialog follows.
  EXPECT_NEAR(Alpha("_black"), 0.0f, 1e-4f);
  EXPECT_FALSE(Shown("_growBttn"));
}

// ------------------------------------------------------------ the stove

struct StoveCase {
  // The row's words in test output, through PrintTo.
  const char* what;
  const char* prepare;
  int level;
  const char* dialog;  // "word:KEY", "level:N" or "" for the ramen game
};

void PrintTo(const StoveCase& c, std::ostream* os) { *os << c.what; }

class HomeKitchenStove : public HomeFixture, public ::testing::WithParamInterface<StoveCase> {};

// Two Лапша are given because entering the kitchen during the rescue takes one, which leaves one
// for the stove. The class C row has that one as well, so its refusal comes from the class and not
// from missing noodles.
const StoveCase kStove[] = {
    {"noodles at hand", "give-item Лапша 2\n", 2, ""},
    {"no noodles", "", 2, "word:NeedNoodles"},
    {"class C cannot cook", "give-item Лапша 2\n", 1, "level:2"},
};

TEST_P(HomeKitchenStove, CooksOrSaysWhy) {
  const StoveCase& c = GetParam();
  // Every row needs step 0 of the rescue, the state in which the stove is offered.
  Play(std::string(kRescue) + c.prepare);
  Level(c.level);
  Enter("HomeKitchen");
  Play("tap _kitchenBttn\nwait 0.6\n");
  std::string expected = c.dialog;
  if (expected.rfind("word:", 0) == 0) expected = Word(expected.substr(5));
  if (expected.rfind("level:", 0) == 0) expected = LaungeSystem::NeedCharacterLvl(std::stoi(expected.substr(6)));
  EXPECT_EQ(OpenDialog(), expected);
  const Json snap = game->Snapshot();
  // A tap gives either a message or the game: the slider must be there exactly when no dialog is
  // expected.
  EXPECT_EQ(snap.contains("slider"), expected.empty());
  if (expected.empty()) {
    EXPECT_EQ(snap["slider"]["item"], "Рамен");
    EXPECT_EQ(snap["slider"]["difficulty"], 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HomeKitchenStove, ::testing::ValuesIn(kStove));

}  // namespace
