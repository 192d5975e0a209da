/*
 * Exercises the duel, a turn-based fight in which a spinning wheel picks the hero's blow. A turn
 * runs in a fixed order: stopping the wheel lets it settle and strikes the opponent, the message
 * button then brings the opponent's blow, and a second press starts the wheel again. The tests
 * step through that order by taps or call the dialog directly to choose the damage. Others cover
 * the wheel's angles, the end of a duel, the choice of opponent, the untouched save and the
 * reading of duel data.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "economy/lvlUpPanel.h"
#include "fights/DuelData.h"
#include "fights/FightDialog.h"
#include "fights/FightIcon.h"
#include "fights/RouletteContent.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "missions/NovelFixture.h"
#include "support/TempDir.h"

namespace {

using Step = FightDialog::stapCkick;

// The shipped duel, opened as the hero sheet's button opens it.
class Duel : public NovelFixture {
 protected:
  FightDialog& Open(const std::string& enemy = "T360") {
    Show::Build->Duel(enemy);
    Seconds(0.6f);  // the panel fades in, then the wheel starts
    FightDialog* dialog = game->scene().FindObjectOfType<FightDialog>();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  static const std::string& Message(FightDialog& d) { return d._text->text; }
  static int EnemyHp(FightDialog& d) { return d._iconEnemy->crntHp(); }
  static int HeroHp(FightDialog& d) { return d._iconPlayer->crntHp(); }
  static bool Spinning(FightDialog& d) { return d._rouletteContent->spinning(); }
};

// Eight slices of 45 degrees, the first centred on 0, so it runs from 337.5 through 0 to 22.5 and
// wraps around. An upper border belongs to the slice it closes: 22.5 is still slice 0 and 22.6 is
// slice 1.
TEST(DuelWheel, TheSliceUnderThePointerIsTheFirstWhoseRangeHoldsTheAngle) {
  std::vector<RouletteContent::Segment> segments(8);
  RouletteContent::AssignAngles(segments);
  const struct {
    float angle;
    int segment;
  } cases[] = {
      {0.0f, 0},   {22.5f, 0},  {22.6f, 1},  {67.5f, 1},   {67.6f, 2},
      {180.0f, 4}, {337.5f, 7}, {337.6f, 0}, {350.0f, 0},  {359.9f, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RouletteContent::SegmentAt(segments, c.angle), c.segment) << "at " << c.angle;
  }
}

TEST(DuelWheel, ABlowTakesTheWholeDamageAndTellsItAsWritten) {
  // The fraction is cut off, not rounded, so 7.9 takes 7. Huge values are capped at a million,
  // because converting a float beyond the range of int is undefined.
  EXPECT_EQ(FightDialog::WholeDamage(7.9f), 7);
  EXPECT_EQ(FightDialog::DamageText(7.9f), "7.9");
  EXPECT_EQ(FightDialog::DamageText(12.0f), "12");
  EXPECT_EQ(FightDialog::WholeDamage(1e30f), 1000000) << "authored nonsense stays a whole number";
}

TEST_F(Duel, TheHerosBlowCutsTheFractionOffButTheMessageKeepsIt) {
  StartStory();
  FightDialog& duel = Open();
  // Calling the blow directly fixes the damage, which would otherwise depend on where the wheel
  // stops.
  duel.MovePlayer(7.9f, {});
  EXPECT_EQ(EnemyHp(duel), 50 - 7);
  EXPECT_EQ(Message(duel), "Враг получил 7.9 единиц урона.");
  EXPECT_EQ(duel.crntStap(), Step::moveEnemy);
  EXPECT_TRUE(duel._bttnDialog->interactable);
}

TEST_F(Duel, TheMessageButtonDoesNothingWhileTheWheelTurns) {
  StartStory();
  FightDialog& duel = Open();
  ASSERT_TRUE(Spinning(duel));
  Tap("BttnDialog");  // the first spin: the button is off, so the first blow is the hero's
  EXPECT_EQ(HeroHp(duel), 100);
  EXPECT_TRUE(Spinning(duel));
  // A later spin: the step itself says "nothing", whoever asks.
  duel._rouletteContent->CLick();
  Seconds(1.1f);
  // The first tap brings the opponent's blow, 100 to 94, and the second starts the wheel again.
  Tap("BttnDialog");
  Tap("BttnDialog");
  Frames(2);
  ASSERT_TRUE(Spinning(duel));
  const int enemy = EnemyHp(duel);
  // Goes past the disabled button, so the step itself has to ignore the call.
  duel.ClickDialog();
  Tap("BttnDialog");
  EXPECT_EQ(duel.crntStap(), Step::movePlayer);
  EXPECT_EQ(HeroHp(duel), 94);
  EXPECT_EQ(EnemyHp(duel), enemy);
  EXPECT_TRUE(Spinning(duel));
  EXPECT_FALSE(duel._bttnDialog->interactable);
}

TEST_F(Duel, ATurnGoesWheelThenOpponentThenWheelAgain) {
  StartStory();
  FightDialog& duel = Open();
  Seconds(0.3f);
  Tap("Roulette");
  EXPECT_FALSE(Spinning(duel));
  Seconds(1.1f);  // the wheel settles on the slice's centre
  const float angle = duel._rouletteContent->Angle();
  const auto& segments = duel._rouletteContent->_segments;
  const int chosen = RouletteContent::SegmentAt(segments, angle);
  // Centres lie at multiples of 45. Adding 22.5 and taking the remainder by 45 gives 22.5 on a
  // centre and 0 on a border: 90 becomes 112.5, which leaves 22.5. It also holds just below 360.
  EXPECT_NEAR(std::fmod(angle + 22.5f, 45.0f), 22.5f, 0.01f) << "it stops on a slice's centre, not a border";
  EXPECT_EQ(EnemyHp(duel), 50 - FightDialog::WholeDamage(segments[chosen].Damage));
  EXPECT_EQ(duel.crntStap(), Step::moveEnemy);
  EXPECT_TRUE(duel._rouletteContent->FocusLine->activeSelf());
  ASSERT_TRUE(duel._focus);
  // The marker becomes the first child of the chosen slice's object, so the slices' order among
  // the wheel's children has to match the segment order.
  EXPECT_EQ(duel._focus->parent(), duel._rouletteContent->gameObject().GetChild(chosen));
  EXPECT_EQ(duel._focus->GetSiblingIndex(), 0);

  Tap("BttnDialog");
  EXPECT_EQ(HeroHp(duel), 100 - 6);
  EXPECT_EQ(Message(duel), "Получено 6 единиц урона.");
  EXPECT_EQ(duel.crntStap(), Step::startRotator);
  EXPECT_FALSE(duel._rouletteContent->FocusLine->activeSelf());
  // The marker is removed by the blow, but a frame has to pass before the reference reads as
  // empty.
  Frames(1);
  EXPECT_FALSE(duel._focus) << "the marker goes with the opponent's blow";

  Tap("BttnDialog");
  EXPECT_EQ(duel.crntStap(), Step::movePlayer);
  EXPECT_TRUE(Message(duel).empty());
  EXPECT_FALSE(duel._bttnDialog->interactable);
  Frames(2);
  EXPECT_TRUE(Spinning(duel));
}

TEST_F(Duel, HealthShownGoesBelowZeroWhileTheBarStopsAtEmpty) {
  StartStory();
  FightDialog& duel = Open();
  // 50 - 62 leaves -12, which the number shows while the slider is held at its lower end.
  duel.MovePlayer(62.0f, {});
  Seconds(FightIcon::kBarTime + 0.1f);
  EXPECT_EQ(EnemyHp(duel), -12);
  EXPECT_EQ(duel._iconEnemy->_text->text, "-12");
  EXPECT_FLOAT_EQ(duel._iconEnemy->_slider->value(), 0.0f);
}

TEST_F(Duel, TheDuelEndsWhenEitherSideHasNoHealthLeft) {
  for (const bool heroWins : {true, false}) {
    SCOPED_TRACE(heroWins ? "victory" : "defeat");
    StartStory();
    FightDialog& duel = Open();
    duel._rouletteContent->CLick();
    Seconds(1.1f);
    if (heroWins) {
      // Damage equal to the health left, so the duel must end at exactly 0 and not only below it.
      // The defeat branch does the same with 6 health against a blow of 6.
      duel.MovePlayer(static_cast<float>(EnemyHp(duel)), {});  // to exactly 0
      EXPECT_EQ(EnemyHp(duel), 0);
    } else {
      duel._iconPlayer->_crntHp = 6;  // the next blow is the last
      Tap("BttnDialog");
      EXPECT_EQ(HeroHp(duel), 0);
    }
    EXPECT_EQ(duel.result(), heroWins ? FightDialog::Result::Victory : FightDialog::Result::Defeat);
    EXPECT_NE(Message(duel).find(heroWins ? "Victory!" : "Defeat"), std::string::npos) << Message(duel);
    EXPECT_FALSE(duel._bttnDialog->interactable);
    // Both ways to carry on, the message step and the wheel, are tried on the finished duel.
    duel.ClickDialog();
    Tap("Roulette");
    Seconds(1.5f);
    EXPECT_FALSE(Spinning(duel)) << "nothing restarts a finished duel";
    EXPECT_EQ(HeroHp(duel), heroWins ? 100 : 0);
    ASSERT_TRUE(duel._close->activeSelf());
    Tap("PanelCanvas/FightDialog/Window/Close");
    Seconds(0.6f);
    EXPECT_EQ(game->scene().FindObjectOfType<FightDialog>(), nullptr);
  }
}

TEST_F(Duel, TheSheetsButtonPicksTheOpponentBeatenLastOrTheRobot) {
  const struct {
    std::vector<int> beaten;
    std::string enemy;
  } cases[] = {{{}, "T360"}, {{1, 9}, "Паучиха"}, {{10}, "ДухПирата"}};
  // With 1 and 9 beaten, the last entry decides and 9 is Паучиха. An empty list falls back to
  // T360.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemy);
    StartStory([&](Json& save) { save["ComliteEnemy"] = c.beaten; });
    Show::Build->LvlUp();
    Seconds(0.6f);
    Tap("Duel");
    Seconds(0.6f);
    FightDialog* duel = game->scene().FindObjectOfType<FightDialog>();
    ASSERT_NE(duel, nullptr);
    ASSERT_TRUE(duel->crntEnemy());
    EXPECT_EQ(duel->crntEnemy()->Name, c.enemy);
    Script("expect fight.enemy \"" + c.enemy + "\"\n");
  }
}

TEST_F(Duel, APlayedDuelLeavesTheSaveRecordAsItWas) {
  StartStory();
  Script("save\n");
  const Json before = ReadJson("Save.json");
  FightDialog& duel = Open();
  // Each pass plays one full turn. The hero's 100 health lasts at most 17 blows of 6, so 40 turns
  // are more than a duel can need. The result is checked after each side's blow, because either
  // one can end it.
  for (int turn = 0; turn < 40 && duel.result() == FightDialog::Result::None; ++turn) {
    Tap("Roulette");
    Seconds(1.1f);
    if (duel.result() != FightDialog::Result::None) break;
    Tap("BttnDialog");
    if (duel.result() != FightDialog::Result::None) break;
    Tap("BttnDialog");
    Seconds(0.2f);
  }
  ASSERT_NE(duel.result(), FightDialog::Result::None);
  Tap("PanelCanvas/FightDialog/Window/Close");
  Seconds(0.6f);
  Script("save\n");
  // Compares the whole saved file, so any health, experience or win carried over from the duel
  // would show.
  EXPECT_EQ(ReadJson("Save.json"), before);
}

TEST_F(Duel, EscapeLeavesTheDuelAndKeepsTheSheetUnderIt) {
  StartStory();
  Show::Build->LvlUp();
  Seconds(0.6f);
  Tap("Duel");
  Seconds(0.6f);
  // One press closes only the panel on top, leaving the sheet open underneath.
  Script("key escape\nwait 0.6\n");
  EXPECT_EQ(game->scene().FindObjectOfType<FightDialog>(), nullptr);
  EXPECT_NE(game->scene().FindObjectOfType<lvlUpPanel>(), nullptr);
}

TEST_F(Duel, AnUnknownOpponentIsLoggedAndOpensNothing) {
  StartStory();
  EXPECT_EQ(Run("duel Nobody\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("nearest"), std::string::npos) << err.str();
  Frames(1);
  EXPECT_EQ(game->scene().FindObjectOfType<FightDialog>(), nullptr);
}

TEST(DuelData, BadRecordsAreLeftOutAndTheRestRead) {
  TempDir dir;
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is read. The data mixes an opponent with 0 health and values that are text instead of numbers,
  // and each of these must cost only its own record.
  std::ofstream(dir / "duels.json") << R"({"HeroHP": 80, "Enemes": [
      {"Name": "T360", "HP": 50, "Damage": 6}, {"Name": "Vesk", "HP": 0}, {"Name": "Flower", "HP": "many"}],
      "Segments": [{"Name": "Punch", "Damage": 7.9}, {"Name": "Odd", "Damage": "x"}]})";
  const DuelData data = DuelData::Read(dir / "duels.json");
  EXPECT_EQ(data.HeroHP, 80);
  ASSERT_EQ(data.Enemes.size(), 1u);
  EXPECT_EQ(data.Enemes[0].Name, "T360");
  ASSERT_EQ(data.Segments.size(), 1u);
  EXPECT_FLOAT_EQ(data.Segments[0].Damage, 7.9f);
}

}  // namespace
