#include <gtest/gtest.h>

#include "ToolProcess.h"
#include "reach/ReachCheck.h"

namespace {

const std::string kReach = VELGRAD_REACH_TOOL;

// Two dialogs and a mission of two steps and one of one; the two logs reach
// every place but Kagiyar, the dialog "start" and the first mission's steps.
std::vector<std::string> Args(std::vector<std::string> logs) {
  std::vector<std::string> args{"--assets", Fixture("reach/assets").string()};
  for (const std::string& log : logs) args.push_back(Fixture("reach/" + log).string());
  return args;
}

TEST(ReachTool, ListsWhatNeitherLogReachedAndFails) {
  TempDir scratch;
  const ToolRun run = RunTool(kReach, Args({"first.log", "second.log"}), scratch);
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
                                "not reached: location Kagiyar (24)",
                                "not reached: dialog \"Сундук\"",
                                "not reached: mission Kep_5lvl_ТарвикСпасиДев (6) step 0",
                            }));
  EXPECT_EQ(run.err, "3 of 30 not reached by 2 runs\n");
}

TEST(ReachTool, OneLogAloneLeavesWhatOnlyTheOtherReached) {
  TempDir scratch;
  const ToolRun run = RunTool(kReach, Args({"first.log"}), scratch);
  EXPECT_EQ(run.code, 1);
  const std::vector<std::string> lines = Lines(run.out);
  // The places only the second run saw, and the step only it reached.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "not reached: location BarLoc (20)"), lines.end()) << run.out;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "not reached: mission LostIdentity (0) step 1"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "not reached: mission LostIdentity (0) step 0"), lines.end());
}

TEST(ReachTool, ALogThatIsMissingIsAnErrorNotAnEmptyRun) {
  TempDir scratch;
  const ToolRun run = RunTool(kReach, Args({"first.log", "never_ran.log"}), scratch);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("never_ran.log"), std::string::npos) << run.err;
}

TEST(ReachTool, PassesWhenEverythingWasReached) {
  TempDir scratch;
  const std::filesystem::path extra = scratch / "extra.log";
  std::ofstream(extra) << "location Kagiyar\ndialog Сундук\nstep 6 0\n";
  std::vector<std::string> args = Args({"first.log", "second.log"});
  args.push_back(extra.string());
  const ToolRun run = RunTool(kReach, args, scratch);
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out, "all 30 reached by 3 runs\n");
}

TEST(ReachTargets, MissingDataIsAProblemNotAnEmptyList) {
  TempDir empty;
  const ReachTargets targets = LoadReachTargets(empty.path());
  EXPECT_EQ(targets.problems.size(), 2u);
  EXPECT_EQ(targets.targets.size(), 25u);  // the places are the game's own, not data
}

}  // namespace
