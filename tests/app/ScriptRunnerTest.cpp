#include "support/GameFixture.h"

namespace {

class Runner : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
};

TEST_F(Runner, WaitAdvancesWholeFrames) {
  struct Case {
    const char* script;
    int frame;
  };
  const Case cases[] = {{"wait 0.5\n", 30}, {"wait 0.51\n", 31}, {"frames 3\nwait 0\n", 3}, {"wait 1\nframes 2\n", 62}};
  for (const Case& k : cases) {
    Start();
    ASSERT_EQ(Run(k.script), ScriptRunner::kOk) << err.str();
    EXPECT_EQ(game->Snapshot()["frame"], k.frame) << k.script;
  }
}

TEST_F(Runner, ExpectFailuresNameTheLineAndTheValues) {
  EXPECT_EQ(Run("# comment\n\nexpect save.Gem 5\nexpect save.Gem 6\nexpect save.MusicFill 0.92\n"),
            ScriptRunner::kExpectFailed);
  EXPECT_EQ(err.str(), "test.vgs:4: expected save.Gem = 6, got 5\n");
}

TEST_F(Runner, ScriptErrorsStopWithExitTwo) {
  const char* scripts[] = {"dance\n", "expect save.Nothing 1\n", "expect save.Gem\n", "expect save.Gem five\n",
                           "wait soon\n", "frames 1.5\n", "expect save.Dialogs.999 1\n", "pause now\n"};
  for (const char* script : scripts) {
    err.str("");
    Start();
    EXPECT_EQ(Run(script), ScriptRunner::kScriptError) << script;
    EXPECT_EQ(err.str().rfind("test.vgs:1: ", 0), 0u) << err.str();
  }
}

TEST_F(Runner, PathsReachListItemsAndTexts) {
  EXPECT_EQ(Run("frames 1\nexpect save.SaveVrbls.1.Set.0 \"null(1)\"\nexpect save.Player.HP 1\n"
                "expect save.Tarvik {\"Name\":0,\"HP\":1.0,\"EXP\":0,\"LVL\":1,\"Coins\":100,\"ItemsInventory\":[],"
                "\"IndexMusic\":0,\"StatHealth\":0,\"StatDamage\":0,\"StatResident\":0,\"StatAgress\":0,\"StatOrlen\":0}\n"
                "expect scene \"Novella\"\nexpect arcade.ReservLvl []\n"),
            ScriptRunner::kOk)
      << err.str();
}

TEST_F(Runner, ExpectLogAndDump) {
  EXPECT_EQ(Run("expect-log device language\nexpect-log no such line\n"), ScriptRunner::kExpectFailed);
  Start();
  ASSERT_EQ(Run("frames 2\ndump\ndump " + (data / "snap.json").string() + "\n"), ScriptRunner::kOk);
  const Json dumped = Json::parse(out.str());
  EXPECT_EQ(dumped["frame"], 2);
  EXPECT_EQ(dumped["scene"], "Novella");
  EXPECT_EQ(ReadJson("snap.json"), dumped);
}

TEST_F(Runner, QuitEndsTheScriptAndSaves) {
  ASSERT_EQ(Run("quit\nexpect save.Gem 99\n"), ScriptRunner::kOk);
  EXPECT_EQ(ReadJson("Save.json")["Gem"], 5);
}

}  // namespace
