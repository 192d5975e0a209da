#include <gtest/gtest.h>

#include "comforts/MenuHost.h"
#include "locations/PortalFixture.h"
#include "state/SS.h"

// A start as the window makes it: the title menu when there is a game to continue.
class TitleMenuTest : public StoryFixture {
 protected:
  void StartAsTheWindow(const std::string& locale = "en_US.UTF-8") {
    game.reset();
    Game::Options options;
    options.dataDir = data.path();
    options.assetsDir = VELGRAD_TEST_ASSETS;
    options.locale = locale;
    options.freshProcess = true;
    options.title = true;
    game = std::make_unique<Game>(options);
  }
  const std::string kUnderWay = "{\"Lang\": 1, \"CrntLoc\": 4, \"Gem\": 9, " + Seen({"portalEnemy", "start"}) + "}";
};

TEST_F(TitleMenuTest, OnlyAStartWithASaveShowsIt) {
  StartAsTheWindow();
  Play("wait 1\nexpect menu.open null\nexpect location.crnt \"Start\"\n");

  WriteFile("Save.json", kUnderWay);
  StartAsTheWindow();
  Play("wait 1\nexpect menu.open \"title\"\nexpect location.crnt \"Velgrad\"\n"
       "tap BttnContinue\nexpect menu.open null\nexpect save.Gem 9\n");
}

TEST_F(TitleMenuTest, AGameLeftInTheArcadeShowsItThere) {
  WriteFile("Save.json", "{\"Lang\": 1, \"CrntScene\": 1}");
  StartAsTheWindow();
  Play("wait-scene FireBalls\nwait 0.5\nexpect menu.open \"title\"\n");
}

TEST_F(TitleMenuTest, ANewGameOverAStoryUnderWayAsksFirst) {
  WriteFile("Save.json", kUnderWay);
  StartAsTheWindow("ru_RU.UTF-8");
  Play("wait 1\ntap BttnNewGame\nexpect menu.open \"confirm\"\ntap BttnNo\nexpect menu.open \"title\"\n"
       "expect save.Gem 9\nexpect save.CrntLoc 4\n");
  Play("tap BttnNewGame\ntap BttnYes\nwait 1\nexpect menu.open null\nexpect location.crnt \"Start\"\n"
       "expect save.Gem 5\nexpect save.ActiveMissions []\nexpect save.CompliteMissions []\n");
  // Nothing of the old story is left: no dialog is seen.
  const Json record = SS::ToJson();
  for (const auto& d : record["Dialogs"]) EXPECT_FALSE(d["Remove"].get<bool>()) << d["Name"];
  EXPECT_EQ(ReadJson("Save.json")["Gem"], 5);
}

TEST_F(TitleMenuTest, ItsSettingsOpenOverItAndTakeTheTaps) {
  WriteFile("Save.json", kUnderWay);
  StartAsTheWindow();
  Play("wait 1\ntap BttnSettings\nexpect settings.open true\nexpect settings.selfVoicing false\n"
       "tap BttnNextVoice\nexpect settings.selfVoicing true\ntap BttnSettingsClose\nexpect settings.open false\n"
       "expect menu.open \"title\"\ntap BttnContinue\nexpect menu.open null\n");
}

TEST_F(TitleMenuTest, TheRunnerAsksForItAndNoSaveMeansNoQuestion) {
  Begin("", 1);
  // A new game that has not saved yet has no story to lose.
  Play("title\nexpect menu.open \"title\"\ntap BttnNewGame\nwait 1\nexpect menu.open null\n");
}
