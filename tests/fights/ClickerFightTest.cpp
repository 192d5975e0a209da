/*
 * Plays tapping fights through the running game and checks their difficulty, outcome, callbacks,
 * defeat messages and closing effects. The fixture starts a story, sets the opponent's class in
 * the shared dictionary, gives items by script, opens the fight and taps the picture by its object
 * name. Results are read from static fight state, the save record and the scene. Class and items
 * have to be set before the fight opens, because its numbers are worked out from both. The waits
 * are sized to the drain, the finish and the panel's fade.
 */
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "fights/Clicker.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/ClikerIconEnemy.h"
#include "fights/MoveEnemy.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "missions/NovelFixture.h"
#include "shell/MainAudio.h"

namespace {

// Expected when no upgrade is missing: for class C, or when the hero already owns the item that
// the opponent's class asks for.
const char* const kEnergy = "Не получилось: у вас закончилась энергия. Попробуйте ещё раз.";
const char* const kNeedS = "Чтобы одолеть противника класса S, тебе нужно приобрести Палладиевое ядро.";
const char* const kNeedA = "Чтобы одолеть противника класса A, тебе нужно приобрести Ускорители.";
const char* const kNeedB = "Чтобы одолеть противника класса B, тебе нужно приобрести Сенсоры в Вельграде.";

class ClickerFight : public NovelFixture {
 protected:
  void SetUp() override {
    NovelFixture::SetUp();
    StartStory();
    // Every notification the fight shows, as the player would read it.
    auto shown = Dialog::Notification;
    // The earlier handler is kept by value and called after the text is recorded, so the game
    // still shows its own box. It may be empty, hence the check before the call.
    Dialog::Notification = [this, shown](const std::string& text) {
      notes.push_back(text);
      if (shown) shown(text);
    };
  }

  // The opponent's class, as the data would author it.
  static void SetClass(EnemyEnum enemy, int lvl) { Clicker::DictEnemy.at(enemy).Lvl = lvl; }

  void Give(const std::vector<std::string>& items) {
    for (const auto& item : items) Script("give-item " + item + "\n");
  }

  void Open(EnemyEnum enemy) { Script("fight " + std::string(Clicker::NameOf(enemy)) + "\n"); }

  // An object already marked for destruction can still be found by name, so it counts as closed
  // here. Callers get null both for that and for a fight that was not opened.
  Clicker* Panel() const {
    GameObject* o = Find("Clicker");
    return o && !o->destroyPending() ? o->GetComponent<Clicker>() : nullptr;
  }
  // Needs an open fight, since neither the object nor its component is checked for null.
  MoveEnemy& Picture() const { return *Find("Enemy")->GetComponent<MoveEnemy>(); }

  // Taps the picture until the opponent's bar is empty; the taps it took.
  int EmptyTheBar() {
    // The cap keeps a test from hanging when taps stop lowering the bar. It also limits which rows
    // can be emptied: 0.004 a tap needs about 250 taps, but 0.002 would need 500 and run into the
    // cap.
    int taps = 0;
    while (ClikerIconEnemy::CrntHP > 0.0f && taps < 400) {
      Tap("Enemy");
      ++taps;
    }
    return taps;
  }

  // A fight the hero outclasses, won by the tap after the bar is empty.
  void WinAgainst(EnemyEnum enemy) {
    SetClass(enemy, 1);
    // Equipment stays with the hero between fights, so a second win in one test skips the gift
    // instead of adding another Сенсор.
    if (Clicker::EquipmentLevel() < 2) Give({"Сенсор"});
    Open(enemy);
    EmptyTheBar();
    Tap("Enemy");
  }

  std::vector<std::string> notes;
};

// --- the difficulty table ---------------------------------------------------

struct TableCase {
  // One row of the table: the class and items going in, then what the opened fight must hold. The
  // equipment level is 1 with nothing, 2 with Сенсор, 3 with Ускорители and 4 with Ядро. Duration
  // is the seconds a full hero bar lasts, damage the share of the opponent's bar one tap takes,
  // and secondStap the seconds between jumps.
  const char* name;
  int lvl;
  std::vector<std::string> items;
  int equipment;
  float duration, damage, secondStap;
  bool impossible;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class DifficultyTable : public ClickerFight, public ::testing::WithParamInterface<TableCase> {};

// Rows are chosen by class minus equipment level. Class 2 against level 1 gives 1, and so does
// class 4 against level 3, so both expect 20 s, 0.004 and 1.0. A difference of 0 expects 0.019 and
// 1.5, and anything below 0 shares the easiest row. A win counts as impossible as soon as the
// difference is above 0.
TEST_P(DifficultyTable, TheRowFollowsClassMinusEquipment) {
  const TableCase& c = GetParam();
  SetClass(EnemyEnum::Flower, c.lvl);
  Give(c.items);
  Open(EnemyEnum::Flower);
  // Stops the test here if no fight opened, because the lines below reach into the fight's
  // objects.
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Clicker::_crntItamLvl, c.equipment);
  EXPECT_FLOAT_EQ(Show::IconPlayer->_duration, c.duration);
  EXPECT_FLOAT_EQ(Find("EnemyPlate")->GetComponent<ClikerIconEnemy>()->damage(), c.damage);
  EXPECT_FLOAT_EQ(MoveEnemy::SecondStap, c.secondStap);
  EXPECT_EQ(Clicker::ImpossibleWin, c.impossible);
}

// The last row owns two items and expects level 4, so the strongest item counts and levels are not
// added up. The row names become part of the test names, which is why they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Rows, DifficultyTable,
    ::testing::Values(TableCase{"CAgainstNoUpgrade", 1, {}, 1, 20.0f, 0.019f, 1.5f, false},
                      TableCase{"BAgainstNoUpgrade", 2, {}, 1, 20.0f, 0.004f, 1.0f, true},
                      TableCase{"AAgainstNoUpgrade", 3, {}, 1, 15.0f, 0.002f, 0.5f, true},
                      TableCase{"SAgainstNoUpgrade", 4, {}, 1, 10.0f, 0.001f, 0.4f, true},
                      TableCase{"CWithSensor", 1, {"Сенсор"}, 2, 35.0f, 0.02f, 2.0f, false},
                      TableCase{"BWithSensor", 2, {"Сенсор"}, 2, 20.0f, 0.019f, 1.5f, false},
                      TableCase{"SWithBoosters", 4, {"Ускорители"}, 3, 20.0f, 0.004f, 1.0f, true},
                      TableCase{"BWithBoosters", 2, {"Ускорители"}, 3, 35.0f, 0.02f, 2.0f, false},
                      TableCase{"SWithCore", 4, {"Ядро"}, 4, 20.0f, 0.019f, 1.5f, false},
                      TableCase{"CoreOutranksTheSensor", 1, {"Сенсор", "Ядро"}, 4, 35.0f, 0.02f, 2.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- taps, win and loss -----------------------------------------------------

TEST_F(ClickerFight, TheTapAfterTheBarEmptiesWinsNotTheOneThatEmptiesIt) {
  SetClass(EnemyEnum::Flower, 1);
  Give({"Сенсор"});  // 0.02 a tap
  Open(EnemyEnum::Flower);
  EXPECT_FALSE(Clicker::Active) << "motionless until the first tap";
  const int taps = EmptyTheBar();
  // 1 / 0.02 is 50 taps, but repeated float subtraction can leave a sliver above zero that takes
  // one more.
  EXPECT_GE(taps, 50);
  EXPECT_LE(taps, 51);
  EXPECT_TRUE(Clicker::Active) << "the emptying tap does not end the fight";
  EXPECT_TRUE(SS::sv->ComliteEnemy.empty());
  Tap("Enemy");
  EXPECT_FALSE(Clicker::Active);
  ASSERT_EQ(SS::sv->ComliteEnemy.size(), 1u);
  EXPECT_EQ(SS::sv->ComliteEnemy[0], EnemyEnum::Flower);
}

TEST_F(ClickerFight, WaitingOutTheDrainLosesAndKeepsTheEmptyBarAsHealth) {
  SetClass(EnemyEnum::Flower, 1);
  Open(EnemyEnum::Flower);
  Tap("Enemy");  // the drain starts: 20 s for a full bar
  // Class 1 against level 1 drains a full bar in 20 s, so 19.5 s is just short of the end and one
  // more second passes it.
  Seconds(19.5f);
  EXPECT_TRUE(Clicker::Active);
  Seconds(1.0f);
  EXPECT_FALSE(Clicker::Active);
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 0.0f);
  Seconds(1.1f);  // the panel fades out
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(notes, std::vector<std::string>{kEnergy});
  EXPECT_TRUE(SS::sv->ComliteEnemy.empty());
  EXPECT_TRUE(Find("_repairAds")->activeSelf()) << "the hero icon offers the repair again";
}

TEST_F(ClickerFight, AnOpponentThatMovesStaysTappableWhereItStands) {
  SetClass(EnemyEnum::Flower, 1);
  Open(EnemyEnum::Flower);
  Tap("Enemy");
  const glm::vec2 before = Find("Enemy")->rectTransform().anchoredPosition;
  Seconds(1.6f);  // one jump at 1.5 s
  const glm::vec2 after = Find("Enemy")->rectTransform().anchoredPosition;
  EXPECT_NE(before, after);
  const float hp = ClikerIconEnemy::CrntHP;
  Tap("Enemy");
  EXPECT_LT(ClikerIconEnemy::CrntHP, hp) << "the tap reached the picture at its new place";
  // Both taps count, the one that started the fight and the one after the jump.
  EXPECT_EQ(Picture().clickCound(), 2);
}

// --- the callbacks and the refresh -------------------------------------------

TEST_F(ClickerFight, AFightWithAWinCallbackDoesNotRefreshTheLocation) {
  SetClass(EnemyEnum::Flower, 1);
  Give({"Сенсор"});
  int won = 0;
  // Opened through Build directly, because the script command used by Open hands over no callback.
  // The counter is captured by reference, so the callback has to run before the test returns.
  Show::Build->clicker(EnemyEnum::Flower, [&] { ++won; });
  Frames(1);
  EmptyTheBar();
  Tap("Enemy");
  Seconds(4.0f);
  EXPECT_EQ(won, 1);
  // The refresh writes this line to the log, so its absence shows that the refresh was skipped.
  // The next test expects the same line when no callback is given.
  EXPECT_FALSE(Debug::Contains("Прыжок на кликере"));
  EXPECT_FALSE(Clicker::NoJump) << "cleared for the next fight";
  EXPECT_FALSE(static_cast<bool>(Clicker::WinDel));
}

TEST_F(ClickerFight, AFightWithTheOpponentAloneRefreshesTheLocation) {
  WinAgainst(EnemyEnum::Flower);
  Seconds(4.0f);
  EXPECT_TRUE(Debug::Contains("Прыжок на кликере"));
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(ClickerFight, ALoseCallbackReplacesTheDefeatMessage) {
  SetClass(EnemyEnum::Flower, 3);
  int lost = 0;
  Show::Build->clicker(EnemyEnum::Flower, [] {}, [&] { ++lost; });
  Frames(1);
  // Leaves 0.05 of the bar and lets its 1.5 s animation finish. Class 3 against level 1 drains a
  // full bar in 15 s, so after the tap the rest lasts 0.75 s, and 2.5 s covers that and the fade.
  Script("hp -0.95\nwait 1.6\n");
  Tap("Enemy");
  Seconds(2.5f);
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(notes.empty());
}

TEST_F(ClickerFight, AWinCallbackThatOpensTheNextFightKeepsThatFightsCallbacks) {
  SetClass(EnemyEnum::Flower, 1);
  SetClass(EnemyEnum::Vesk, 1);
  Give({"Сенсор"});
  int second = 0;
  // The inner call runs inside the first fight's win callback and stores its own callback while
  // the first fight is still closing. If the first fight cleared WinDel and NoJump after calling
  // back, it would wipe the second fight's values and the counter would stay 0.
  Show::Build->clicker(EnemyEnum::Flower, [&] { Show::Build->clicker(EnemyEnum::Vesk, [&] { ++second; }); });
  Frames(1);
  EmptyTheBar();
  Tap("Enemy");
  Seconds(4.0f);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Clicker::EnemyName, EnemyEnum::Vesk);
  EXPECT_TRUE(Clicker::NoJump);
  EmptyTheBar();
  Tap("Enemy");
  Seconds(4.0f);
  EXPECT_EQ(second, 1);
}

// --- the defeat message -------------------------------------------------------

struct MessageCase {
  const char* name;
  int lvl;
  std::vector<std::string> items;
  const char* text;
  // The expected answer of NeedApgrateClass: true when the message names an upgrade to buy, false
  // when it only speaks of energy.
  bool missing;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class DefeatMessage : public ClickerFight, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(DefeatMessage, NamesTheMissingUpgrade) {
  const MessageCase& c = GetParam();
  SetClass(EnemyEnum::Зарвокс, c.lvl);
  Give(c.items);
  Open(EnemyEnum::Зарвокс);
  // Each row here has a class equal to the equipment level or one above it, and both cases drain a
  // full bar in 20 s. The remaining 0.05 therefore lasts 1 s after the tap, which leaves time for
  // the fade and the message within the 3 s.
  Script("hp -0.95\nwait 1.6\n");
  Tap("Enemy");
  Seconds(3.0f);
  EXPECT_EQ(notes, std::vector<std::string>{c.text});
  notes.clear();
  EXPECT_EQ(Clicker::NeedApgrateClass(), c.missing);
}

// The three upgrade messages are tested with a hero exactly one level short, and each is paired
// with a row where the right item turns the message back into the energy one.
INSTANTIATE_TEST_SUITE_P(
    Classes, DefeatMessage,
    ::testing::Values(MessageCase{"ClassC", 1, {}, kEnergy, false},
                      MessageCase{"ClassBNoSensor", 2, {}, kNeedB, true},
                      MessageCase{"ClassBWithSensor", 2, {"Сенсор"}, kEnergy, false},
                      MessageCase{"ClassANoBoosters", 3, {"Сенсор"}, kNeedA, true},
                      MessageCase{"ClassAWithBoosters", 3, {"Ускорители"}, kEnergy, false},
                      MessageCase{"ClassSWithBoosters", 4, {"Ускорители"}, kNeedS, true},
                      MessageCase{"ClassSWithCore", 4, {"Ядро"}, kEnergy, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickerFight, TheMessageIsInRussianInEveryLanguage) {
  StartStory({}, "pt_BR.UTF-8");
  // The notification hook is set again after the restart. Exactly one note is expected below,
  // which could not hold if the hook from SetUp were still in the chain, as each text would then
  // be recorded twice.
  notes.clear();
  auto shown = Dialog::Notification;
  Dialog::Notification = [this, shown](const std::string& text) {
    notes.push_back(text);
    if (shown) shown(text);
  };
  SetClass(EnemyEnum::Зарвокс, 2);
  Open(EnemyEnum::Зарвокс);
  Script("hp -0.95\nwait 1.6\n");
  Tap("Enemy");
  Seconds(3.0f);
  EXPECT_EQ(notes, std::vector<std::string>{kNeedB});
}

// --- the finish ---------------------------------------------------------------

TEST_F(ClickerFight, TheBarsFistFighterFadesOut) {
  WinAgainst(EnemyEnum::Брамсон);
  // The finish takes 1.0 s of shakes and another 0.9 s before the picture goes, so the extra 0.5 s
  // lands in the middle of the fade.
  Seconds(1.0f + 0.9f + 0.5f);
  GameObject* picture = Find("Enemy");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_LT(picture->GetComponent<Image>()->color.a, 0.6f) << "fading";
  EXPECT_EQ(Find("Blood"), nullptr);
}

TEST_F(ClickerFight, TheFlowerBurstsIntoASplash) {
  WinAgainst(EnemyEnum::Flower);
  Seconds(1.0f + 0.9f + 0.2f);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->_moveEnemy->gameObject().activeSelf()) << "the picture is gone";
  GameObject* blood = Find("Blood");
  ASSERT_NE(blood, nullptr);
  // The splash hangs on the arena and not on the picture, which is already inactive by now.
  EXPECT_EQ(blood->parent(), Find("Arena"));
}

TEST_F(ClickerFight, TheMusicFallsDuringTheShakesAndIsBackBeforeThePanelFades) {
  ASSERT_TRUE(MainAudio::Static && MainAudio::Static->AudioSource);
  AudioSource& music = *MainAudio::Static->AudioSource;
  WinAgainst(EnemyEnum::Flower);
  float lowest = music.volume;
  auto& group = *Panel()->gameObject().GetComponent<CanvasGroup>();
  int frames = 0;
  // The volume is sampled frame by frame because it is low for only part of the finish. The loop
  // ends on the first frame of the panel's fade, while the group still exists, and the cap of 600
  // frames stops it if no fade comes.
  while (group.alpha >= 1.0f && frames < 600) {
    Frames(1);
    ++frames;
    lowest = std::min(lowest, music.volume);
  }
  EXPECT_LT(lowest, 0.05f) << "60 steps of 0.01667";
  EXPECT_FLOAT_EQ(music.volume, 1.0f) << "restored before the fade";
  // At 60 frames a second, 60 and 54 frames are the 1.0 s and 0.9 s that the finish tests above
  // wait for.
  EXPECT_GT(frames, 60 + 54) << "the shakes, the drop and the burst come first";
}

TEST_F(ClickerFight, EveryWinIsRecordedAndPaysItsExperience) {
  const float exp = SS::sv->Player->EXP;
  WinAgainst(EnemyEnum::Flower);
  Seconds(4.0f);
  EXPECT_NEAR(SS::sv->Player->EXP, exp + 25.0f, 1e-3f);
  WinAgainst(EnemyEnum::Flower);
  // Lets the finished fight close completely before the next one opens.
  Seconds(4.0f);
  WinAgainst(EnemyEnum::Брамсон);
  Seconds(4.0f);
  // The list keeps the order of the wins and repeats an opponent beaten twice. The experience
  // stops at 50, two wins of 25, because the third win adds none here.
  EXPECT_EQ(SS::sv->ComliteEnemy,
            (std::vector<EnemyEnum>{EnemyEnum::Flower, EnemyEnum::Flower, EnemyEnum::Брамсон}));
  EXPECT_NEAR(SS::sv->Player->EXP, exp + 50.0f, 1e-3f) << "the fist fighters pay through the bar";
}

TEST_F(ClickerFight, TheFightPlaysBattleMusicAndHandsTheSliderItsOwn) {
  ASSERT_TRUE(MainAudio::Static && MainAudio::Static->AudioSource);
  Open(EnemyEnum::Flower);
  EXPECT_EQ(MainAudio::Static->AudioSource->clip, MainAudio::Static->_battleAudio);
  // Called directly to check only the change of clip, without playing the fight to its end.
  Show::IconPlayer->AfterDelete();
  EXPECT_EQ(MainAudio::Static->AudioSource->clip, MainAudio::Static->_sliderAudio);
}

}  // namespace
