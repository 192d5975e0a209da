/*
 * Follows the arcade menu through its panels: the play panel starts a level, a lost level leads to
 * the restart panel, a won one to the next panel, and the exit button to the hero choice, from
 * where an information panel or the novel opens. Tests tap and wait through scripts, or call
 * MenuBall directly, and read the result from the menu snapshot, the records ST::sv and SS::sv,
 * and static flags. Panels fade and towers build over time, so each wait must be long enough for
 * the next tap to land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arcade/Bullet.h"
#include "arcade/FonSparks.h"
#include "arcade/LoadingScreenNovella.h"
#include "arcade/LvlData.h"
#include "arcade/LvlProgress.h"
#include "arcade/MenuBall.h"
#include "arcade/PanelChoice.h"
#include "arcade/PanelInfo.h"
#include "arcade/PlatformGame.h"
#include "arcade/ResumeButton.h"
#include "arcade/Tank.h"
#include "economy/EdMob.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "state/SS.h"
#include "state/ST.h"
#include "support/GameFixture.h"

namespace {

// The arcade scene as a save left there loads it: the menu opens on its
// play panel.
class MenuBallTest : public GameFixture {
 protected:
  // The records are written before Start so that the game loads them. It may be called several
  // times in one test, each call starting the game again. The wait uses EXPECT because gtest's
  // ASSERT macros need a function that returns void.
  MenuBall* OpenArcade(const std::string& arcadeRecord = "") {
    WriteFile("Save.json", R"({"CrntScene": 1})");
    if (!arcadeRecord.empty()) WriteFile("SaveT.json", arcadeRecord);
    Start();
    EXPECT_EQ(Run("wait 1.2\n"), ScriptRunner::kOk) << err.str();
    return game->scene().FindObjectOfType<MenuBall>();
  }
  // Takes a new snapshot on each call, so a value read before a tap or wait does not follow later
  // changes.
  Json Menu() const { return game->Snapshot()["arcade-menu"]; }
  Json Buttons() const { return Menu()["play"]["buttons"]; }
  void Expect(const std::string& script) { ASSERT_EQ(Run(script), ScriptRunner::kOk) << err.str(); }
  int LogCount(const std::string& fragment) const {
    return static_cast<int>(std::count_if(Debug::Lines().begin(), Debug::Lines().end(),
                                          [&](const Debug::Line& l) { return l.text.find(fragment) != std::string::npos; }));
  }
};

TEST_F(MenuBallTest, AFirstStartShowsLevel01AndPlayStartsTheFirstRecord) {
  MenuBall* menu = OpenArcade();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ST::sv->LvlTowerView, 1);
  EXPECT_EQ(Menu()["panelType"], "Play");
  EXPECT_EQ(Menu()["backdrop"], true);
  EXPECT_EQ(Menu()["open"], "PanelMenuBall");
  EXPECT_EQ(Menu()["play"]["level"], "01");
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnPlay", "BttnExit"])"));
  Expect("tap BttnPlay\nwait 0.1\n");
  // Level numbers start at 1 and records at 0, so level 1 plays the record at index 0.
  EXPECT_EQ(LvlData::CrntLvl, menu->_allLVL.at(0));
  EXPECT_EQ(Menu()["open"], nullptr);
  EXPECT_EQ(Menu()["backdrop"], false);
  EXPECT_EQ(game->scene().FindObjectsOfType<PlatformGame>().size(), 1u);
}

TEST_F(MenuBallTest, TheLevelNumberHasTwoDigitsAtLeastAndEveryDigitItsPicture) {
  // 107 lies far beyond the fifteen records: the number shown is the player's level counter, not
  // the index of the record that gets played.
  const struct {
    int lvl;
    const char* shown;
  } cases[] = {{2, "02"}, {9, "09"}, {10, "10"}, {20, "20"}, {107, "107"}};
  for (const auto& c : cases) {
    OpenArcade(R"({"LvlTowerView": )" + std::to_string(c.lvl) + "}");
    EXPECT_EQ(Menu()["play"]["level"], c.shown) << c.lvl;
  }
}

TEST_F(MenuBallTest, LevelsBeforeTheLastRecordArePlayedInOrderAndSetLvlForcesTheNumber) {
  MenuBall* menu = OpenArcade(R"({"LvlTowerView": 14})");
  ASSERT_EQ(menu->_allLVL.size(), 15u);
  // With fifteen records, level 14 is the last one played in order. It takes index 13 and leaves
  // the random pool untouched.
  menu->Play();
  EXPECT_EQ(LvlData::CrntLvl, menu->_allLVL[13]);
  EXPECT_TRUE(ST::sv->ReservLvl.empty());
  // A forced number wins over the saved one and is also written back to the record: 3 selects
  // index 2.
  menu->_setLvl = 3;
  menu->RestartLevel();
  EXPECT_EQ(ST::sv->LvlTowerView, 3);
  EXPECT_EQ(LvlData::CrntLvl, menu->_allLVL[2]);
}

TEST_F(MenuBallTest, FromTheLastRecordOnLevelsAreDrawnFromThePoolWithoutRepeatsUntilItRefills) {
  MenuBall* menu = OpenArcade(R"({"LvlTowerView": 15})");
  const int records = static_cast<int>(menu->_allLVL.size());
  std::set<int> drawn;
  // Play does not advance the saved level, so it stays at 15 and each call draws again. Fifteen
  // records less the first nine give six draws.
  for (int draw = 0; draw < records - MenuBall::kFirstRandom; ++draw) {
    // Copied before the draw because Play changes the pool. An empty pool is refilled with 9 to 14
    // before drawing, so the expected result then starts from that full list.
    const std::vector<int> before = ST::sv->ReservLvl;
    menu->Play();
    const auto at = std::find(menu->_allLVL.begin(), menu->_allLVL.end(), LvlData::CrntLvl);
    const int index = static_cast<int>(at - menu->_allLVL.begin());
    EXPECT_GE(index, MenuBall::kFirstRandom);
    EXPECT_TRUE(drawn.insert(index).second) << "drawn twice: " << index;
    // Exactly the drawn index leaves the pool.
    std::vector<int> expected = before.empty() ? std::vector<int>{9, 10, 11, 12, 13, 14} : before;
    expected.erase(std::find(expected.begin(), expected.end(), index));
    EXPECT_EQ(ST::sv->ReservLvl, expected);
    // The log shows the level number, one above the index: drawing index 9 logs 10.
    EXPECT_TRUE(Debug::Contains("Зарандомился Tower " + std::to_string(index + 1)));
  }
  // The first draw filled the pool and the other five used it up, so there was one refill in all.
  EXPECT_EQ(LogCount("РандомГенерация"), 1);
  EXPECT_TRUE(ST::sv->ReservLvl.empty());
  menu->Play();
  EXPECT_EQ(LogCount("РандомГенерация"), 2);
  // The seventh draw refills the pool and takes one index at once: 15 - 9 - 1 = 5 are left.
  EXPECT_EQ(ST::sv->ReservLvl.size(), static_cast<size_t>(records - MenuBall::kFirstRandom - 1));
}

TEST_F(MenuBallTest, ARestartOfARandomLevelDrawsAgain) {
  MenuBall* menu = OpenArcade(R"({"LvlTowerView": 15})");
  menu->Play();
  Expect("wait 2\n");
  menu->RestartLevel();
  // Play leaves five of the six indices and the restart takes another, so the level being played
  // is not kept for the second try.
  EXPECT_EQ(ST::sv->ReservLvl.size(), 4u);
  EXPECT_EQ(LogCount("Зарандомился Tower"), 2);
}

TEST_F(MenuBallTest, AWrongLevelNumberOrAShortPoolInTheRecordIsLoggedAndPlayed) {
  // Level 0 is below the first level, and 40 is no index among the fifteen records. The first is
  // corrected to 1; the second matters only once a level is drawn at random.
  MenuBall* menu = OpenArcade(R"({"LvlTowerView": 0, "ReservLvl": [40]})");
  menu->Play();
  EXPECT_EQ(ST::sv->LvlTowerView, 1);
  EXPECT_EQ(LvlData::CrntLvl, menu->_allLVL[0]);
  // Level 15 is the first to draw from the pool, which brings the wrong index into play: the last
  // record is used instead, the pool is emptied and the log says so.
  ST::sv->LvlTowerView = 15;
  menu->RestartLevel();
  EXPECT_EQ(LvlData::CrntLvl, menu->_allLVL.back());
  EXPECT_TRUE(ST::sv->ReservLvl.empty());
  EXPECT_TRUE(Debug::Contains("not there"));
}

// --- the panel types ----------------------------------------------------------------

TEST_F(MenuBallTest, ALostLevelOpensTheRestartPanelWithResumeOnlyWhileAContinueIsLeft) {
  OpenArcade();
  Expect("tap BttnPlay\nwait 2.5\n");
  // The resume offer depends on this flag, so it must be set before the level is lost for the
  // first button list to hold.
  ASSERT_TRUE(ResumeButton::ShowAds);
  // As a shot that came back to the camera does.
  Bullet::MenuBuildRestart();
  Expect("wait 1.2\n");
  EXPECT_EQ(Menu()["panelType"], "Restart");
  EXPECT_EQ(Menu()["backdrop"], true);
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnResume", "BttnRestart", "BttnExit"])"));
  // Stands for a continue already used. Going out to the hero choice and back shows the panel
  // again, now without the resume button.
  ResumeButton::ShowAds = false;
  Expect("tap BttnExit\nwait 1\ntap ClickKepler\nwait 1\n");
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnRestart", "BttnExit"])"));
  // A restart builds the tower again, and with it the offer.
  Expect("tap BttnRestart\nwait 2.5\n");
  // The restart must replace the lost course, not add a second one beside it.
  EXPECT_EQ(game->scene().FindObjectsOfType<PlatformGame>().size(), 1u);
  EXPECT_EQ(Menu()["open"], nullptr);
  EXPECT_TRUE(ResumeButton::ShowAds);
}

TEST_F(MenuBallTest, AWonLevelOpensTheNextPanelAtOnceWithTheNumberOfTheLevelJustWon) {
  OpenArcade();
  ASSERT_EQ(LvlData::CrntLvl, nullptr);
  Expect("tap BttnPlay\nwait 2.5\n");
  // A single arcade-clear wins the level only because it has one platform; with more, the course
  // would just move on.
  ASSERT_EQ(LvlData::CrntLvl->LvlStep.size(), 1u) << "the first level has one platform";
  Expect("arcade-clear\nwait 1.4\n");
  // Only for the frame before the count-up begins.
  auto shown = [this] { return Menu()["open"] == "PanelMenuBall" && Menu()["play"]["level"] != ""; };
  // The number of the won level is visible so briefly that a fixed wait could miss it, so the game
  // is stepped frame by frame, for at most 30 frames.
  for (int frame = 0; frame < 30 && !shown(); ++frame) game->Step();
  EXPECT_EQ(Menu()["panelType"], "Next");
  EXPECT_EQ(Menu()["backdrop"], false);
  EXPECT_EQ(Menu()["open"], "PanelMenuBall");
  // The record already holds level 2 while the panel still shows "01"; the number on the panel
  // follows during the count-up.
  EXPECT_EQ(ST::sv->LvlTowerView, 2);
  EXPECT_EQ(Menu()["play"]["level"], "01");
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnNext", "BttnExit"])"));
  Expect("wait 2.5\n");
  EXPECT_EQ(Menu()["play"]["level"], "02");
  Expect("tap BttnNext\nwait 0.1\n");
  EXPECT_EQ(LvlData::CrntLvl, game->scene().FindObjectOfType<MenuBall>()->_allLVL[1]);
}

TEST_F(MenuBallTest, TheHeroChoiceLeadsBackToTheNextPanelAsAPlayPanel) {
  OpenArcade();
  // The 4 s let the win and the count-up finish before the exit button is tapped.
  Expect("tap BttnPlay\nwait 2.5\narcade-clear\nwait 4\ntap BttnExit\nwait 1\n");
  EXPECT_EQ(Menu()["open"], "PanelChoice");
  Expect("tap ClickKepler\nwait 1\n");
  // Coming back from the hero choice, the menu no longer knows the win: it offers BttnPlay in
  // place of BttnNext, with the number of the coming level.
  EXPECT_EQ(Menu()["panelType"], "Play");
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnPlay", "BttnExit"])"));
  EXPECT_EQ(Menu()["play"]["level"], "02");
}

// --- the continue offer -----------------------------------------------------------------

class MenuContinueTest : public MenuBallTest {
 protected:
  // Brings the game to the restart panel with the continue unused. The network and advert answers
  // are set before play starts, so they hold when the panel opens.
  void LoseWithAContinueLeft(bool online) {
    OpenArcade(R"({"LvlKepler": 2})");
    Expect(std::string("set-internet ") + (online ? "on" : "off") + "\nads accept\ntap BttnPlay\nwait 2.5\n");
    // These lines recreate by hand what a hit leaves behind: the gun blocked, the progress display
    // hidden and the restart panel requested. Resuming has to undo the first two.
    Tank::BulletGun = false;  // a shot hit an obstacle
    if (LvlProgress::UI) LvlProgress::UI->SetActive(false);
    Bullet::MenuBuildRestart();
    Expect("wait 1.2\n");
  }
};

TEST_F(MenuContinueTest, WithANetworkTheAdvertGoesOnWithTheBlocksLeftAndShowsTheBanner) {
  LoseWithAContinueLeft(true);
  EXPECT_EQ(Menu()["play"]["resume"]["counting"], true);
  Expect("tap BttnResume\nwait 0.1\n");
  // Accepting the advert uses up the continue, so losing again would not offer it.
  EXPECT_FALSE(ResumeButton::ShowAds);
  EXPECT_TRUE(Tank::BulletGun);
  EXPECT_TRUE(LvlProgress::UI->activeSelf());
  EXPECT_EQ(Menu()["open"], nullptr);
  EXPECT_EQ(Menu()["backdrop"], false);
  EXPECT_TRUE(EdMob::BannerShown());
  // Still a single course: resuming goes on with it instead of building a new one.
  EXPECT_EQ(game->scene().FindObjectsOfType<PlatformGame>().size(), 1u);
}

TEST_F(MenuContinueTest, WithoutANetworkTheButtonIsInertAndSaysSo) {
  LoseWithAContinueLeft(false);
  const Json resume = Menu()["play"]["resume"];
  EXPECT_EQ(resume["counting"], false);
  GameObject* button = game->scene().Find("BttnResume");
  ASSERT_NE(button, nullptr);
  auto* offer = button->GetComponent<ResumeButton>();
  // The button carries two alternative looks, and exactly one is active: here the one for a
  // missing network.
  EXPECT_FALSE(offer->_enableIntertet->activeSelf());
  EXPECT_TRUE(offer->_disableIntertet->activeSelf());
  Expect("tap BttnResume\nwait 0.5\n");
  // The tap must change nothing: the continue is kept, the gun stays blocked, the panel stays open
  // and the countdown never starts.
  EXPECT_TRUE(ResumeButton::ShowAds);
  EXPECT_FALSE(Tank::BulletGun);
  EXPECT_EQ(Menu()["open"], "PanelMenuBall");
  EXPECT_EQ(Menu()["play"]["resume"]["time"], 0.0);
}

TEST_F(MenuContinueTest, TheRingFillsInAboutThreeSecondsAndTheOfferGoesThreeSecondsLater) {
  LoseWithAContinueLeft(true);
  // The panel came 0.7 s ago.
  Expect("wait 1\n");
  // 0.7 s before this wait and 1 s of it make 1.7 s, and at 0.35 a second the ring stands near
  // 0.595.
  const float fill = Menu()["play"]["resume"]["fill"];
  EXPECT_NEAR(fill, 1.7f * 0.35f, 0.03f);
  Expect("wait 1.4\n");  // full at about 2.9 s
  EXPECT_EQ(Menu()["play"]["resume"]["counting"], false);
  // A full ring takes 1 / 0.35, about 2.86 s. Staying 2.5 s, the offer begins to fade near 5.36 s
  // and is gone near 5.86 s. This check comes at about 5.1 s and the last one at about 6.1 s, one
  // on each side.
  Expect("wait 2\n");  // it stays 2.5 s
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnResume", "BttnRestart", "BttnExit"])"));
  Expect("wait 1\n");  // and fades out in 0.5 s
  EXPECT_EQ(Buttons(), Json::parse(R"(["BttnRestart", "BttnExit"])"));
}

// --- the hero choice and the information panel -----------------------------------------------

TEST_F(MenuBallTest, OnlyTheActiveHeroLeadsBackToTheNovelTheOtherExplains) {
  OpenArcade(R"({"NewCharacter": true})");
  // Without this flag either hero would open the information panel, as the next test shows.
  SS::sv->ActiveInterface = true;
  Expect("tap BttnExit\nwait 1.5\n");
  // The hero a rise switched to waits for the player: its frame pulses,
  // half a second to yellow and half a second back.
  auto* choice = game->scene().FindObjectOfType<PanelChoice>();
  ASSERT_NE(choice, nullptr);
  // Blue is the channel that tells yellow from white, so it shows the pulse. Only Tarvik's frame
  // moves; the other stays at full blue.
  EXPECT_NEAR(choice->_frameTarvik->color.b, choice->_yellow.b, 0.05f);
  EXPECT_NEAR(choice->_frameVoviz->color.b, 1.0f, 1e-4f);
  Expect("wait 0.5\n");
  EXPECT_NEAR(choice->_frameTarvik->color.b, 1.0f, 0.05f);
  Expect("tap ClickVoviz\nwait 0.6\n");
  EXPECT_EQ(Menu()["open"], "PanelInfo");
  // A tap on the hero who is not active opens the explanation and must leave the saved scene
  // alone.
  EXPECT_EQ(SS::sv->CrntScene, CrntScene::FireBall);
  Expect("tap ClickClose\nwait 1\ntap ClickTarvik\nwait 0.1\n");
  // The saved scene changes as soon as the active hero is tapped, before the novel has loaded, and
  // the new character mark is cleared with it.
  EXPECT_EQ(SS::sv->CrntScene, CrntScene::Novella);
  EXPECT_FALSE(ST::sv->NewCharacter);
  // The way back: the novel's loading panel, then the novel itself.
  EXPECT_NE(game->scene().FindObjectOfType<LoadingScreenNovella>(), nullptr);
  Expect("wait-scene Novella\n");
  EXPECT_EQ(game->scene().name(), "Novella");
}

TEST_F(MenuBallTest, WithoutTheInterfaceEitherHeroOpensTheThanks) {
  OpenArcade();
  ASSERT_FALSE(SS::sv->ActiveInterface);
  for (const char* hero : {"ClickTarvik", "ClickVoviz"}) {
    Expect(std::string("tap BttnExit\nwait 1\ntap ") + hero + "\nwait 1\n");
    EXPECT_EQ(Menu()["open"], "PanelInfo") << hero;
    EXPECT_EQ(SS::sv->CrntScene, CrntScene::FireBall);
    // Closes the information and returns to the play panel, where the next round finds BttnExit
    // again.
    Expect("tap ClickClose\nwait 1\ntap ClickKepler\nwait 1\n");
  }
}

TEST_F(MenuBallTest, TheInformationIsTypedAtFortyLettersASecondAfterItsFade) {
  OpenArcade();
  SS::sv->ActiveInterface = true;
  SS::sv->Lang = lng::eng;
  // The last half second covers the panel's fade; typing starts after it, so the letters can be
  // counted from here.
  Expect("tap BttnExit\nwait 1\ntap ClickVoviz\nwait 0.5\n");
  const std::string full =
      "In order to unlock the new Voviz Synchronization Block, you need to level up the Synchronizer Drone.";
  EXPECT_EQ(PanelInfo::Text(), full);
  Expect("wait 1\n");
  const std::string typed = Menu()["info"];
  // One second at forty letters gives about 40, with two letters of room for frame timing.
  EXPECT_NEAR(static_cast<double>(typed.size()), 40.0, 2.0);
  EXPECT_EQ(full.substr(0, typed.size()), typed);
  // The text has 100 letters and needs 2.5 s, so 3 s in all is enough to finish it.
  Expect("wait 2\n");
  EXPECT_EQ(Menu()["info"], full);
}

TEST_F(MenuBallTest, TheInformationTextFollowsTheHeroAndTheLanguage) {
  OpenArcade();
  SS::sv->ActiveInterface = true;
  SS::sv->Lang = lng::rus;
  EXPECT_EQ(PanelInfo::Text(),
            "Для того, чтобы открыть новый блок синхронизации Вируса, нужно поднять уровень дрона-сихронизатора.");
  // The text is about the hero who is not active, so making Voviz active turns it into one about
  // Tarvik.
  Expect("hero Voviz\n");
  SS::sv->Lang = lng::por;
  EXPECT_EQ(PanelInfo::Text(),
            "Para abrir um novo bloco de sincronizacao para o Tarvik, voce precisa aumentar o nivel do drone "
            "sincronizador.");
  SS::sv->ActiveInterface = false;
  // rfind with position 0 can match only at the very start, so this tests the beginning of the
  // text and leaves the rest open.
  EXPECT_EQ(PanelInfo::Text().rfind("Obrigado por jogar o jogo.", 0), 0u);
  // A language value without a text must give an empty string, not the text of another language.
  SS::sv->Lang = static_cast<lng>(7);
  EXPECT_EQ(PanelInfo::Text(), "");
}

}  // namespace

namespace {

TEST_F(MenuBallTest, ArcadeLoseNeedsARunningLevelAndOpensTheRestartPanel) {
  // Started without an arcade save, the game is not in the arcade scene, which gives the first of
  // the two refusals. The second needs the arcade open with no level started.
  Start();
  EXPECT_EQ(Run("arcade-lose\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("arcade scene"), std::string::npos) << err.str();
  OpenArcade();
  // Cleared so that the second message is not searched for in the first one's text.
  err.str("");
  EXPECT_EQ(Run("arcade-lose\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("no arcade level"), std::string::npos) << err.str();
  Expect("tap BttnPlay\nwait 2.5\narcade-lose\nwait 1.2\n");
  EXPECT_EQ(Menu()["panelType"], "Restart");
  // The command must leave the same state as a real hit, with the gun blocked and the progress
  // display hidden, not just open the panel.
  EXPECT_FALSE(Tank::BulletGun);
  EXPECT_FALSE(LvlProgress::UI->activeSelf());
}

}  // namespace

namespace {

TEST_F(MenuBallTest, ALevelPutsItsPicturesSparksBehindTheCourseTintedAndTheyGoWithIt) {
  OpenArcade();
  Expect("tap BttnPlay\nwait 0.2\n");
  auto* sparks = game->scene().FindObjectOfType<FonSparks>();
  ASSERT_NE(sparks, nullptr);
  const Color first = LvlData::CrntLvl->Colors.front().ToColor();
  // The tint is the level's first colour with fixed offsets. A red of 0.5 would give 0.56, a green
  // of 0.5 would give 0.586 and a blue of 0.5 would give 0.3.
  EXPECT_NEAR(sparks->startColor.r, first.r + 0.06f, 1e-5f);
  EXPECT_NEAR(sparks->startColor.g, first.g + 0.086f, 1e-5f);
  EXPECT_NEAR(sparks->startColor.b, first.b - 0.2f, 1e-5f);
  EXPECT_GT(sparks->sparks(), 0);
  // In front of the picture, behind the 3D view.
  const GameObject* fon = game->scene().Find("FonGame");
  EXPECT_EQ(sparks->gameObject().GetSiblingIndex(), fon->GetSiblingIndex() + 1);
  Expect("arcade-level 1\nwait 0.2\n");
  // Showing a level again must remove the old sparks with the old course, or they would pile up
  // with each level.
  EXPECT_EQ(game->scene().FindObjectsOfType<FonSparks>().size(), 1u);
  // A won level's course sinks away and takes them along.
  Expect("wait 2.5\narcade-clear\nwait 4\n");
  EXPECT_EQ(game->scene().FindObjectsOfType<PlatformGame>().size(), 0u);
  EXPECT_EQ(game->scene().FindObjectsOfType<FonSparks>().size(), 0u);
}

}  // namespace
