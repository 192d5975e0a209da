/*
 * Plays short scripts against a real game and checks three things: the exit code, the text sent to
 * the out and err streams, and the state of the game or its save files afterwards. The fixture
 * tests go through Run and call Start again when they need a fresh game; the last tests build
 * their own Game and ScriptRunner to reach the command table and single lines. That table is
 * shared by the whole process, so a test that adds a command must remove it, or the comparison
 * with the README would see it too.
 */
#include <map>

#include "support/GameFixture.h"

namespace {

// Starts a game before each test, so a test can call Run at once; loops over cases start another
// one for each case.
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
  // A second is 60 frames and a part of a frame is rounded up: 0.51 x 60 = 30.6 gives 31. A wait
  // of 0 plays none, and commands add up: 60 + 2 = 62.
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

// Each bad line stops the script before it plays a single frame, with a
// message that names the line and says what is wrong.
TEST_F(Runner, ScriptErrorsStopWithExitTwo) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Each message is only a part of what must be said. A path that does not exist is a script
  // error, not a failed expectation, and key names are case-sensitive. The count of twenty nines
  // does not fit in 64 bits, yet the message must repeat it as written; 36288001 is the first
  // count over the limit.
  const Case cases[] = {
      {"dance\n", "unknown command \"dance\" (nearest: "},
      {"expect save.Nothing 1\n", "no such path in the snapshot: save.Nothing"},
      {"expect save.Gem\n", "expect takes a PATH and a VALUE"},
      {"expect save.Gem five\n", "is not a JSON literal"},
      {"expect save.Dialogs.999 1\n", "no such path"},
      {"wait soon\n", "wait takes a number of seconds"},
      {"wait -1\n", "wait takes a number of seconds"},
      {"wait\n", "wait takes SECONDS"},
      {"wait 1e30\n", "1e30 seconds is more than one command plays"},
      {"frames 1.5\n", "frames takes a whole number"},
      {"frames 99999999999999999999\n", "frames takes a number from 0 to 36288000, not 99999999999999999999"},
      {"frames 36288001\n", "frames takes a number from 0 to 36288000"},
      {"hold Play 99999999999999999999\n", "hold 99999999999999999999 seconds is more"},
      {"choose 99999999999999999999\n", "choose takes a number from 1 to 1000"},
      {"choose 0\n", "choose takes a number from 1"},
      {"pause now\n", "pause takes no argument"},
      {"key spacebar\n", "unknown key \"spacebar\"; nearest: space"},
      {"key Enter\n", "unknown key \"Enter\"; nearest: enter"},
      {"key\n", "key takes NAME"},
      {"dialog NoSuchDialog\n", "no dialog is named NoSuchDialog; nearest: "},
      {"dialog strat\n", "nearest: start"},
  };
  for (const Case& k : cases) {
    // Emptied for each case, because the check below wants this case's message at the very start
    // of the stream.
    err.str("");
    Start();
    EXPECT_EQ(Run(k.script), ScriptRunner::kScriptError) << k.script;
    // Searching backwards from position 0 can match only there, so this is a "starts with" test.
    EXPECT_EQ(err.str().rfind("test.vgs:1: ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find(k.message), std::string::npos) << k.script << " said: " << err.str();
    EXPECT_EQ(game->Snapshot()["frame"], 0) << k.script;
  }
}

// One script for every language: each run checks its own locale's column.
TEST_F(Runner, ExpectEachTakesTheValueOfThisRunsLocale) {
  struct Case {
    const char* locale;
    std::string script;
    ScriptRunner::Exit code;
    const char* said;  // a part of what went to stderr; "" for nothing
  };
  const std::string header = "# locales: ru_RU.UTF-8 en_US.UTF-8 pt_BR.UTF-8\n";
  const Case cases[] = {
      {"ru_RU.UTF-8", header + "expect-each save.Lang [0, 1, 2]\n", ScriptRunner::kOk, ""},
      {"en_US.UTF-8", header + "expect-each save.Lang [0, 1, 2]\n", ScriptRunner::kOk, ""},
      {"pt_BR.UTF-8", header + "expect-each save.Lang [0, 1, 2]\n", ScriptRunner::kOk, ""},
      {"pt_BR.UTF-8", header + "expect-each save.Lang [2, 1, 0]\n", ScriptRunner::kExpectFailed,
       "test.vgs:2: expected save.Lang = 0, got 2"},
      {"en_US.UTF-8", header + "expect-each save.Lang [0, 1]\n", ScriptRunner::kScriptError,
       "test.vgs:2: expect-each has 2 values for 3 locales"},
      {"en_US.UTF-8", header + "expect-each save.Lang 1\n", ScriptRunner::kScriptError, "a list of values"},
      {"de_DE.UTF-8", header + "expect-each save.Lang [0, 1, 2]\n", ScriptRunner::kScriptError,
       "this run's locale \"de_DE.UTF-8\" is not in the script's \"# locales:\" line"},
      {"en_US.UTF-8", "# locale: en_US.UTF-8\nexpect-each save.Lang [1]\n", ScriptRunner::kScriptError,
       "no first line \"# locales:"},
  };
  for (const Case& k : cases) {
    err.str("");
    // The run before this one ended with a save, and a saved language wins over the device's.
    std::filesystem::remove(data / "Save.json");  // a first start in each language
    Start(k.locale);
    EXPECT_EQ(Run(k.script), k.code) << k.locale << " " << k.script << err.str();
    // An empty text is found in every string, so silence needs an exact comparison of its own.
    if (*k.said == 0) {
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_NE(err.str().find(k.said), std::string::npos) << err.str();
    }
  }
}

// A text that is not UTF-8 (a label, a notification) is shown, not a crash:
// the failure is reported and the run still ends with its save.
TEST_F(Runner, FailuresOnTextsThatAreNotUtf8AreReported) {
  std::filesystem::remove(data / "Save.json");
  ASSERT_EQ(Run("notify bad \xff\xfe text\nwait 1\nexpect dialogs.0.text \"good text\"\n"),
            ScriptRunner::kExpectFailed);
  // The bytes ff and fe never occur in UTF-8; EF BF BD is U+FFFD, the replacement character shown
  // in their place.
  EXPECT_NE(err.str().find("test.vgs:3: expected dialogs.0.text = \"good text\", got \"bad \xEF\xBF\xBD"),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(std::filesystem::exists(data / "Save.json"));
}

TEST_F(Runner, PathsReachListItemsAndTexts) {
  // A number in a path picks a list item, counted from 0: SaveVrbls.1.Set.0 is the first text in
  // the second variable's Set. HP is written once as 1 and once as 1.0, and both must match.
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
  // Parsing the whole stream fails on any extra text, so a plain dump must print the snapshot and
  // nothing else.
  const Json dumped = Json::parse(out.str());
  EXPECT_EQ(dumped["frame"], 2);
  EXPECT_EQ(dumped["scene"], "Novella");
  EXPECT_EQ(ReadJson("snap.json"), dumped);
}

// Wherever the runner was started from: a relative file is in the data
// folder, so a scenario never writes into the source tree.
TEST_F(Runner, RelativeDumpsLandInTheDataFolder) {
  // If the test ran from the data folder itself, the two places could not be told apart below.
  ASSERT_NE(std::filesystem::current_path(), data.path());
  std::filesystem::create_directory(data / "snaps");
  ASSERT_EQ(Run("frames 2\ndump snaps/relative.json\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(ReadJson("snaps/relative.json")["frame"], 2);
  EXPECT_FALSE(std::filesystem::exists("snaps/relative.json"));
}

TEST_F(Runner, QuitEndsTheScriptAndSaves) {
  // Gem is 5, so the second line would fail if it ran; kOk shows that nothing after quit is
  // played.
  ASSERT_EQ(Run("quit\nexpect save.Gem 99\n"), ScriptRunner::kOk);
  EXPECT_EQ(ReadJson("Save.json")["Gem"], 5);
}

}  // namespace

namespace {

// The README's table of commands: "`name USAGE`" -> "what it does".
std::map<std::string, std::string> ReadmeCommands() {
  std::ifstream in(VELGRAD_README);
  std::map<std::string, std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "| command | what it does |") {
      inTable = true;
      continue;
    }
    if (!inTable || line.starts_with("|---")) continue;
    // The first line that is not a row ends the table. A malformed row ends it too, and the
    // shorter map then fails the comparison.
    if (!line.starts_with("| `")) break;
    const auto close = line.find("` | ");
    if (close == std::string::npos || !line.ends_with(" |")) break;
    // Skips the three characters "| `". For "| `quit` | ends |" close is 7, so the cell is 4
    // characters from 3, and the help is 15 - 7 - 6 = 2 characters short of nothing: it starts at
    // 11, past "` | ", and stops before the final " |".
    const std::string cell = line.substr(3, close - 3);
    rows[cell] = line.substr(close + 4, line.size() - close - 6);
  }
  return rows;
}

}  // namespace

// Commands come from several files; the README is what authors read.
TEST(RunnerCommandTable, TheReadmeListsEveryCommandAsRegistered) {
  std::map<std::string, std::string> registered;
  for (const RunnerCommand* c : RunnerCommands::All()) {
    // Without a usage the key is the bare name, with no trailing space, as in the README's cell.
    // Both maps are sorted, so the order of rows and of registration does not matter.
    registered[c->usage.empty() ? c->name : c->name + " " + c->usage] = c->help;
  }
  EXPECT_GE(registered.size(), 19u) << "the dialog and pointer commands are registered from their own files";
  EXPECT_EQ(ReadmeCommands(), registered);
}

TEST(RunnerCommandTable, ACommandAddedFromAnotherFileRuns) {
  int ran = 0;
  // The handler adds its argument to a local variable by reference, so the command must not
  // outlive this test.
  ASSERT_TRUE(RunnerCommands::Add({"test-count", RunnerArgs::Required, "N", "counts", [&ran](ScriptRunner& r,
                                                                                             const RunnerLine& line) {
                                     long n = 0;
                                     std::string error;
                                     if (!ScriptRunner::ParseCount(line.rest, 0, 10, n, error)) {
                                       return r.Fail(line, "test-count " + error);
                                     }
                                     ran += static_cast<int>(n);
                                     return RunnerStep::Next;
                                   }}));
  EXPECT_FALSE(RunnerCommands::Add({"wait", RunnerArgs::None, "", "twice", [](ScriptRunner&, const RunnerLine&) {
                                      return RunnerStep::Next;
                                    }}))
      << "a name is taken once";
  TempDir data;
  Game::Options options;
  options.dataDir = data.path();
  options.assetsDir = VELGRAD_TEST_ASSETS;
  options.freshProcess = true;
  Game game(options);
  std::ostringstream out, err;
  EXPECT_EQ(ScriptRunner(game, "t.vgs", out, err).Run("test-count 3\ntest-count 4\nwait 0.1\n"), ScriptRunner::kOk);
  EXPECT_EQ(ran, 7);
  // Required makes the runner refuse a missing argument with a message built from the usage text
  // "N"; the handler's own message would read differently.
  EXPECT_EQ(ScriptRunner(game, "t.vgs", out, err).Run("test-count\n"), ScriptRunner::kScriptError);
  EXPECT_EQ(err.str(), "t.vgs:1: test-count takes N\n");
  EXPECT_TRUE(RunnerCommands::Remove("test-count"));
  EXPECT_FALSE(RunnerCommands::Find("test-count"));
}

// The window's --run: one command at a time, and the game goes on after it
// (a script's end would quit it and save).
TEST(ScriptRunnerLine, RunsOneCommandAndLeavesTheGameRunning) {
  TempDir data;
  Game::Options options;
  options.dataDir = data.path();
  options.assetsDir = VELGRAD_TEST_ASSETS;
  options.freshProcess = true;
  Game game(options);
  std::ostringstream out, err;
  ScriptRunner runner(game, "--run", out, err);
  // This one step before the commands is why the time expected below is 0.5 plus a fixed step.
  game.Step();
  EXPECT_TRUE(runner.RunLine("wait 0.5"));
  EXPECT_TRUE(runner.RunLine("# a comment does nothing"));
  EXPECT_NEAR(game.Snapshot()["time"].get<float>(), 0.5f + Game::kFixedStep, 0.02f);
  EXPECT_FALSE(std::filesystem::exists(data.path() / "Save.json")) << "nothing quit the game";
  EXPECT_FALSE(runner.RunLine("no-such-command"));
  EXPECT_NE(err.str().find("no-such-command"), std::string::npos) << err.str();
}
