/*
 * Plays scripts against the running game to check its in-game menu: opening and closing it,
 * walking it with keys, and what its buttons do. The scripts tap objects by name and compare the
 * menu part of the snapshot, while the cases also look at the laid-out rectangles and the save
 * file.
 */
#include <gtest/gtest.h>

#include "comforts/MenuHost.h"
#include "engine/ui/UiSystem.h"
#include "locations/PortalFixture.h"
#include "shell/ComfortActions.h"
#include "state/SS.h"

class GameMenuTest : public StoryFixture {
 protected:
  void AtVelgradWithTheDisplay() {
    Begin("{\"Lang\": 1, \"ActiveInterface\": true, \"ActiveIconPlayer\": true, " + Seen({"portalEnemy"}) + "}", 1);
    Play("goto Velgrad\nwait 1.2\n");
  }
  // Finds the first active object of that name in the layout. A missing or hidden one gives an
  // empty rectangle, so callers must look at the width.
  PixelRect RectOf(const std::string& name) {
    for (const UiSystem::Entry& e : game->ui().Layout(scene())) {
      if (e.object->name == name && e.object->activeInHierarchy()) return e.pixels;
    }
    return {};
  }
};

TEST_F(GameMenuTest, TheCornerButtonOpensItAndResumeClosesIt) {
  AtVelgradWithTheDisplay();
  Play("tap BttnGameMenu\nexpect menu.open \"game\"\ntap BttnResume\nexpect menu.open null\n"
       "comfort game-menu\nexpect menu.open \"game\"\ncomfort game-menu\nexpect menu.open null\n");
}

TEST_F(GameMenuTest, TheKeysWalkItsButtonsAndTheSnapshotNamesTheFocusedOne) {
  AtVelgradWithTheDisplay();
  // Opening gives no button the focus; the first Tab does. From Save, one step up is Resume and
  // another wraps to Quit.
  Play("expect menu.focus null\nkey escape\nexpect menu.open \"game\"\nexpect menu.focus null\n"
       "key tab\nexpect menu.focus \"Resume\"\nkey down\nexpect menu.focus \"Save\"\nkey up\nkey up\n"
       "expect menu.focus \"Quit\"\nkey escape\nexpect menu.open null\nexpect menu.focus null\n");
}

TEST_F(GameMenuTest, TheCornerButtonCoversNoneOfTheDisplaysButtons) {
  AtVelgradWithTheDisplay();
  const PixelRect corner = RectOf("BttnGameMenu");
  // Without this check, a missing corner button would count as apart from everything.
  ASSERT_GT(corner.w, 0.0f);
  for (const char* name : {"_mission", "_map", "_inventory", "_buttonLvlUp", "_nameLoc", "_iconPlayer"}) {
    const PixelRect other = RectOf(name);
    if (other.w <= 0.0f) continue;
    // Two rectangles are apart if one ends before the other starts on either axis; sharing an edge
    // is allowed.
    const bool apart = corner.x + corner.w <= other.x || other.x + other.w <= corner.x ||
                       corner.y + corner.h <= other.y || other.y + other.h <= corner.y;
    EXPECT_TRUE(apart) << name;
  }
}

TEST_F(GameMenuTest, HistoryAndSettingsOpenOverTheGameNotUnderTheMenu) {
  AtVelgradWithTheDisplay();
  int history = 0, settings = 0;
  // Counters stand in for the real screens, so the case sees that each action ran once and that
  // the menu had closed.
  ComfortActions::Set("history", [&] { ++history; });
  ComfortActions::Set("settings", [&] { ++settings; });
  Play("tap BttnGameMenu\ntap BttnHistory\nexpect menu.open null\ntap BttnGameMenu\ntap BttnSettings\n"
       "expect menu.open null\n");
  EXPECT_EQ(history, 1);
  EXPECT_EQ(settings, 1);
  // The actions capture locals of this case and must be gone before it returns.
  ComfortActions::Clear("history");
  ComfortActions::Clear("settings");
}

TEST_F(GameMenuTest, TitleAndQuitSaveAsAPauseDoesAndAskNothing) {
  AtVelgradWithTheDisplay();
  Play("coins 33\nwait 2\n");
  // Read from the state rather than assumed to be 33, as the player may have had coins before.
  const int coins = SS::sv->Player->Coins;
  Play("tap BttnGameMenu\ntap BttnTitle\nexpect menu.open \"title\"\n");
  EXPECT_EQ(ReadJson("Save.json")["Player"]["Coins"], coins);

  Play("tap BttnContinue\ncoins 7\nwait 2\ntap BttnGameMenu\n");
  EXPECT_FALSE(game->QuitRequested());
  Play("tap BttnQuit\n");
  EXPECT_TRUE(game->QuitRequested());
  // The sum shows that Continue kept the coins saved on the way to the title and that Quit saved
  // the 7 added since.
  EXPECT_EQ(ReadJson("Save.json")["Player"]["Coins"], coins + 7);
}

TEST_F(GameMenuTest, TheArcadeHasItToo) {
  Begin("{\"Lang\": 1, \"CrntScene\": 1}", 1);
  // Slot names count from 1 and the headers from 0, so Slot1 appears as header 0.
  Play("wait-scene FireBalls\nwait 0.5\ntap BttnGameMenu\nexpect menu.open \"game\"\ntap BttnSave\n"
       "expect slots.mode \"save\"\ntap Slot1\nexpect slots.headers.0.location \"Vozuro 360 synchronisation\"\n");
}
