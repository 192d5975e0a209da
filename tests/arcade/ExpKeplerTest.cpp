/*
 * Checks how the points of a won arcade level become stored experience and progress towards the
 * next Kepler level. One fixture builds the slider with its two labels in a bare scene and calls
 * its methods directly; the other plays the real game up to the Next panel and reads the menu
 * snapshot. Both work through the static record ST::sv and the static ExpAddBall::CrntPoitnExp.
 * The record changes at once while the panel catches up over several seconds, so the waits decide
 * which stage a check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "arcade/BttnExit.h"
#include "arcade/ExpAddBall.h"
#include "arcade/ProgressLvlT360.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/SS.h"
#include "state/ST.h"
#include "support/GameFixture.h"

namespace {

// --- the slider on its own ----------------------------------------------------------------

class KeplerSliderTest : public ::testing::Test {
 protected:
  Scene scene{"kepler-slider"};
  ProgressLvlT360* slider = nullptr;
  Label* crnt = nullptr;
  Label* next = nullptr;

  void SetUp() override {
    // The slider works on static state, which outlives a test, so it is reset both before and
    // after each one.
    StaticReset::All();
    GameObject* o = scene.CreateObject("ProgressLvlT360");
    crnt = scene.CreateObject("CrntLvl", o)->AddComponent<Label>();
    next = scene.CreateObject("NextLvl", o)->AddComponent<Label>();
    slider = o->AddComponent<ProgressLvlT360>();
    // The labels are wired by hand because this scene holds just the slider; LvlUpdate writes its
    // texts into them.
    slider->_crntlvl = crnt;
    slider->_nextlvl = next;
  }
  void TearDown() override { StaticReset::All(); }
};

TEST_F(KeplerSliderTest, AWonLevelFillsByItsPointsOverAHundredAtTheFirstLevelAndOverAHundredAndTwentyLater) {
  // Points are divided by 100 at level 1 and by 120 later: 50/100 = 0.5, 50/120 = 0.416667, and
  // 60/120 = 0.5, which takes a stored 0.25 to 0.75. No row reaches a full bar, so no rise mixes
  // into the result.
  const struct {
    int kepler;
    float fillBefore;
    float points;
    float added;
  } cases[] = {{1, 0.0f, 50.0f, 0.5f}, {2, 0.0f, 50.0f, 0.416667f}, {3, 0.25f, 60.0f, 0.5f}, {1, 0.1f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    ST::sv->LvlKepler = c.kepler;
    ST::sv->FillProgress = c.fillBefore;
    ExpAddBall::CrntPoitnExp = c.points;
    slider->LvlPoint();
    EXPECT_NEAR(slider->_addFill, c.added, 1e-5) << c.kepler << " " << c.points;
    EXPECT_NEAR(ST::sv->FillProgress, c.fillBefore + c.added, 1e-5);
  }
}

TEST_F(KeplerSliderTest, TheLevelLabelsHaveALeadingZeroBelowTen) {
  // Each label is padded on its own: level 9 shows "09" beside "10", and 99 is followed by the
  // three digits of "100".
  const struct {
    int kepler;
    const char* crnt;
    const char* next;
  } cases[] = {{1, "01", "02"}, {8, "08", "09"}, {9, "09", "10"}, {10, "10", "11"}, {99, "99", "100"}};
  for (const auto& c : cases) {
    ST::sv->LvlKepler = c.kepler;
    slider->LvlUpdate();
    EXPECT_EQ(crnt->text, c.crnt);
    EXPECT_EQ(next->text, c.next);
  }
  // A record that never had a level starts at the first.
  ST::sv->LvlKepler = 0;
  slider->StartStep();
  EXPECT_EQ(ST::sv->LvlKepler, 1);
  EXPECT_EQ(crnt->text, "01");
}

// --- the Next panel of the real game ------------------------------------------------------

// A won first level whose points are set during the tower's last wait, so
// the Next panel counts them.
class ExpKeplerTest : public GameFixture {
 protected:
  // Both records must be on disk before Start for the game to load them. The points are
  // overwritten half a second after the clear, since the panel takes whatever value stands when it
  // opens.
  void WinWith(float points, const std::string& arcadeRecord = "{}") {
    WriteFile("Save.json", R"({"CrntScene": 1})");
    WriteFile("SaveT.json", arcadeRecord);
    Start();
    Expect("wait 1.2\ntap BttnPlay\nwait 2.5\narcade-clear\nwait 0.5\n");
    ExpAddBall::CrntPoitnExp = points;
    Expect("wait 1.05\n");  // the Next panel is there
    ASSERT_EQ(Menu()["panelType"], "Next");
  }
  Json Menu() const { return game->Snapshot()["arcade-menu"]; }
  Json AddExp() const { return Menu()["play"]["addExp"]; }
  Json Kepler() const { return Menu()["play"]["kepler"]; }
  // A failed ASSERT leaves just this helper, not the calling test, so the test's later checks
  // still run and may fail as well.
  void Expect(const std::string& script) { ASSERT_EQ(Run(script), ScriptRunner::kOk) << err.str(); }
  // Counts matching log lines, so that a test can tell an event that happened once from one that
  // was repeated.
  int LogCount(const std::string& fragment) const {
    return static_cast<int>(std::count_if(Debug::Lines().begin(), Debug::Lines().end(),
                                          [&](const Debug::Line& l) { return l.text.find(fragment) != std::string::npos; }));
  }
};

TEST_F(ExpKeplerTest, TheCountUpShowsWholeNumbersAndEndsOnTheStoredFloat) {
  WinWith(33.0f, R"({"ExpT360": 0.5})");
  Expect("wait 0.1\n");
  // Stored at once, before the count shows it.
  EXPECT_NEAR(ST::sv->ExpT360, 33.5f, 1e-4);
  Expect("wait 0.6\n");
  const std::string mid = AddExp()["exp"];
  EXPECT_EQ(mid.find('.'), std::string::npos) << mid;
  EXPECT_GT(std::stoi(mid), 0);
  EXPECT_LT(std::stoi(mid), 33);
  const std::string adding = AddExp()["expAdd"];
  EXPECT_EQ(adding.find('.'), std::string::npos) << adding;
  Expect("wait 2\n");
  // 0.5 stored plus 33 points: the fraction appears only when the count has ended, while the
  // numbers on the way are whole.
  EXPECT_EQ(AddExp()["exp"], "33.5");
  EXPECT_LE(ExpAddBall::CrntPoitnExp, 1e-4f);
  // The points left to count may end slightly below zero, so a small range is accepted instead of
  // exactly 0.
  EXPECT_GE(ExpAddBall::CrntPoitnExp, -0.34f);
  // 33 points at level 1 fill 33/100 of the bar, too little for a rise.
  EXPECT_EQ(Kepler()["slider"], 0.33f);
  EXPECT_EQ(ST::sv->LvlKepler, 1);
  // Without a rise the Next button is never held back.
  EXPECT_EQ(Menu()["play"]["nextInteractable"], true);
}

TEST_F(ExpKeplerTest, AFillOfExactlyOneRaisesTheLevelAndHoldsNextUntilTheNewBackground) {
  // 0.5 + 50/100 is exactly 1, the boundary, which must already count as a full bar.
  WinWith(50.0f, R"({"FillProgress": 0.5})");
  Expect("wait 0.1\n");
  // The level rises in the record at once, while the button and the background wait for the
  // animation.
  EXPECT_EQ(ST::sv->LvlKepler, 2);
  EXPECT_EQ(Menu()["play"]["nextInteractable"], false);
  EXPECT_EQ(Menu()["background"], "bg_arcade");
  // The fill reaches the end after 1.3 s; the labels celebrate for 1 s,
  // then the new background fades in through black.
  Expect("wait 2.6\n");
  EXPECT_EQ(Menu()["play"]["nextInteractable"], false);
  EXPECT_EQ(ST::sv->FillProgress, 0.0f);
  EXPECT_EQ(Kepler()["crntlvl"], "02");
  EXPECT_EQ(Kepler()["nextlvl"], "03");
  EXPECT_EQ(Kepler()["slider"], 0.0f);
  Expect("wait 1\n");
  EXPECT_EQ(Menu()["background"], "bg_arcade_2");
  EXPECT_EQ(Menu()["play"]["nextInteractable"], true);
}

TEST_F(ExpKeplerTest, NinetyHundredthsAndThirtyRaiseOnceAndTheNextLevelStartsEmpty) {
  // At level 2, 36 points add 36/120 = 0.3, and 0.9 + 0.3 = 1.2. The 0.2 above a full bar is
  // dropped, not carried into level 3.
  WinWith(36.0f, R"({"LvlKepler": 2, "FillProgress": 0.9})");
  Expect("wait 5\n");
  EXPECT_EQ(ST::sv->LvlKepler, 3);
  EXPECT_EQ(ST::sv->FillProgress, 0.0f);
  EXPECT_EQ(Kepler()["slider"], 0.0f);
  EXPECT_EQ(Kepler()["crntlvl"], "03");
  EXPECT_EQ(Menu()["background"], "bg_arcade_3");
}

TEST_F(ExpKeplerTest, ARiseMovesTheMissionsOnOnceAndTheExitButtonTurnsYellow) {
  WriteFile("Save.json", R"({"CrntScene": 1})");
  Start();
  Expect("wait 1.2\nmission add Kepler_2lvl\nhero Voviz\n");
  // The rise is expected to switch to Tarvik, which shows only if Voviz is active beforehand.
  ASSERT_EQ(ClickerIconPlayer::ActiveHero().Name, Player::Voviz);
  Expect("tap BttnPlay\nwait 2.5\narcade-clear\nwait 0.5\n");
  // 100/100 fills the whole bar at level 1, so the rise is certain.
  ExpAddBall::CrntPoitnExp = 100.0f;
  Expect("wait 1.2\n");
  EXPECT_EQ(LogCount("CrntStep(Mission.Kep_3lvl_DarkHero,3)"), 1);
  EXPECT_EQ(ClickerIconPlayer::ActiveHero().Name, Player::Tarvik);
  EXPECT_EQ(SS::sv->CrntLoc, Location::Portal);
  EXPECT_TRUE(ST::sv->NewCharacter);
  Expect("wait 4\n");
  // Counted again after the bar and labels have finished, because the end of the animation must
  // not advance the mission a second time.
  EXPECT_EQ(LogCount("CrntStep(Mission.Kep_3lvl_DarkHero,3)"), 1);
  auto* exit = game->scene().FindObjectOfType<BttnExit>();
  ASSERT_NE(exit, nullptr);
  const Color shown = exit->gameObject().GetComponent<Image>()->color;
  EXPECT_NEAR(shown.b, exit->_yellow.b, 0.01f);
  EXPECT_NEAR(shown.g, exit->_yellow.g, 0.01f);
}

}  // namespace
