#include <gtest/gtest.h>

#include "comforts/BackStack.h"
#include "locations/PortalFixture.h"
#include "shell/ComfortActions.h"
#include "state/SS.h"
#include "state/SaveFile.h"

// Tarvik back on the wasteland at Kepler 2 is asked by Orlen whether he
// fights Vesk: the first answer opens the fight, the second leaves it.
class BackStackTest : public StoryFixture {
 protected:
  void AtTheQuestion() {
    Begin("{\"Lang\": 1, " + Seen({"portalEnemy"}) + "}", 2);
    Play("mission add Kepler_2lvl\ngoto Portal\nwait 1.2\nexpect dialogs.0.name \"portalTarvikOrlen\"\n");
  }
  void Answer(int choice) { Play(ToTheChoice() + "choose " + std::to_string(choice) + "\nfinish-dialog\nwait 1.2\n"); }
};

TEST_F(BackStackTest, BackShowsTheDialogAgainAndTheOtherBranchCanBeTaken) {
  AtTheQuestion();
  const Json atTheQuestion = SS::ToJson();
  Answer(2);
  Play("expect panels []\n");
  ASSERT_TRUE(Completed(Mission::Kepler_2lvl));

  Play("comfort back\nwait 1.5\nexpect dialogs.0.name \"portalTarvikOrlen\"\nexpect dialogs.0.phrase 0\n");
  EXPECT_EQ(SS::ToJson(), atTheQuestion);
  EXPECT_FALSE(Completed(Mission::Kepler_2lvl));
  EXPECT_FALSE(Added(Mission::Kep_3lvl_DarkHero));

  Answer(1);
  Play("expect panels [\"Clicker\"]\nexpect fight.enemy \"Vesk\"\n");
  EXPECT_TRUE(Completed(Mission::Kepler_2lvl));
}

TEST_F(BackStackTest, BackNeverWritesTheAutosaveUntilThePlayerMovesOn) {
  AtTheQuestion();
  Answer(2);
  const std::string afterTheAnswer = ReadFile("Save.json");
  ASSERT_NE(ReadJson("Save.json")["CompliteMissions"], Json::array());

  Play("comfort back\nwait 1.5\nexpect dialogs.0.name \"portalTarvikOrlen\"\n");
  EXPECT_TRUE(SaveFile::WritesHeld());
  // Neither the pause save nor the story's own (a mission) writes the state gone back to.
  Play("pause\nresume\nsave\n");
  EXPECT_EQ(ReadFile("Save.json"), afterTheAnswer);

  Answer(1);
  EXPECT_FALSE(SaveFile::WritesHeld());
  Play("save\n");
  EXPECT_NE(ReadFile("Save.json"), afterTheAnswer);
  EXPECT_EQ(ReadJson("Save.json")["CompliteMissions"], SS::ToJson()["CompliteMissions"]);
}

TEST_F(BackStackTest, AcrossAJumpThePlaceIsBuiltAgainWithTheDialog) {
  AtTheQuestion();
  const Json atTheQuestion = SS::ToJson();
  Answer(2);
  Play("goto Velgrad\nwait 1.2\nexpect location.crnt \"Velgrad\"\n");

  Play("comfort back\nwait 2.5\nexpect location.crnt \"Portal\"\nexpect location.shown \"Portal\"\n"
       "expect dialogs.0.name \"portalTarvikOrlen\"\n");
  EXPECT_EQ(SS::ToJson()["CompliteMissions"], atTheQuestion["CompliteMissions"]);
  // The rebuilt place's own callbacks: the first answer still opens the fight.
  Answer(1);
  Play("expect panels [\"Clicker\"]\nexpect fight.enemy \"Vesk\"\n");
}

TEST_F(BackStackTest, BackInsideADialogShownAgainGoesOneFurther) {
  AtTheQuestion();
  ASSERT_NE(BackStack::Live, nullptr);
  // The only dialog: going back from inside it starts it over; once more
  // from its fresh start finds nothing earlier and leaves it as it is.
  Play("advance\nadvance\ncomfort back\nwait 1.5\nexpect dialogs.0.name \"portalTarvikOrlen\"\n"
       "expect dialogs.0.phrase 0\n");
  EXPECT_FALSE(BackStack::Live->Back());
  Play("expect dialogs.0.name \"portalTarvikOrlen\"\n");
}

TEST_F(BackStackTest, KeepsTheLatestFiftySteps) {
  Begin("{\"Lang\": 1, \"CrntLoc\": 4, " + Seen({"portalEnemy", "start"}) + "}", 1);
  for (int i = 0; i < 55; ++i) Play(i % 2 ? "goto Velgrad\nwait 0.6\n" : "goto North\nwait 0.6\n");
  ASSERT_NE(BackStack::Live, nullptr);
  EXPECT_EQ(BackStack::Live->steps().size(), BackStack::kDepth);
  // The newest is kept: the state before the last jump, from Velgrad to the north.
  EXPECT_EQ(BackStack::Live->steps().back().location, Location::Velgrad);
}
