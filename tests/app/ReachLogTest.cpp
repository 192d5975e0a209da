#include <algorithm>

#include "app/ReachLog.h"
#include "support/GameFixture.h"

namespace {

class ReachLogTest : public GameFixture {
 protected:
  std::vector<std::string> Play(const std::string& script) {
    ReachLog log;
    std::string error;
    EXPECT_TRUE(log.Open(data / "reach.log", error)) << error;
    ScriptRunner runner(*game, "reach.vgs", out, err);
    runner.SetReachLog(&log);
    EXPECT_EQ(runner.Run(script), ScriptRunner::kOk) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(ReadFile("reach.log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The opening's first minute: the start screen, its dialog, the portal and
// its first dialog, each once however many frames showed them.
TEST_F(ReachLogTest, RecordsEachPlaceAndDialogOnceInTheOrderReached) {
  Start();
  const std::vector<std::string> lines =
      Play("wait 0.6\ntap _bttnEng\nwait 0.6\nfinish-dialog\nwait 1.2\nexpect dialogs.0.name \"portalEnemy\"\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"location Start", "dialog start", "location Portal",
                                             "dialog portalEnemy"}));
}

// Step 0 on the add and each step after it, also when an author's command
// moves the mission on with no frame played in between.
TEST_F(ReachLogTest, RecordsEveryStepThatBecameCurrent) {
  Start();
  const std::vector<std::string> lines =
      Play("wait 0.1\nmission add КомпасПирата\nmission step КомпасПирата 1\nmission complete КомпасПирата\n"
           "mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 5\nwait 0.1\n");
  EXPECT_TRUE(Has(lines, "step 12 0"));
  EXPECT_TRUE(Has(lines, "step 12 1"));
  EXPECT_TRUE(Has(lines, "step 8 0"));
  EXPECT_TRUE(Has(lines, "step 8 5"));
  EXPECT_FALSE(Has(lines, "step 8 1"));  // never current: SetStep jumped over it
}

// A second run appends: the scenario tests of one build share nothing, but
// an author replaying a script keeps what the earlier run reached.
TEST_F(ReachLogTest, AppendsToWhatTheFileHeld) {
  WriteFile("reach.log", "location Kagiyar\n");
  Start();
  const std::vector<std::string> lines = Play("wait 0.1\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "location Kagiyar");
  EXPECT_EQ(lines[1], "location Start");
}

TEST(ReachLogOpen, AFolderThatIsMissingIsAnError) {
  ReachLog log;
  std::string error;
  EXPECT_FALSE(log.Open("/nonexistent-folder/reach.log", error));
  EXPECT_NE(error.find("/nonexistent-folder/reach.log"), std::string::npos) << error;
}

}  // namespace
