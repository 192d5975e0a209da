// Ctrl-C and SIGTERM during a headless run: the run stops between frames
// and saves as a quit does.
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "engine/Scene.h"
#include "platform/StopSignals.h"
#include "state/SS.h"
#include "support/GameFixture.h"

namespace {

// Earns a gem each frame and, on the fifth, receives the signal as if the
// terminal or `kill` had sent it in the middle of a long wait.
class SignalOnFrame : public Component {
 public:
  StopSignals::Stop stop = StopSignals::Stop::None;
  int frames = 0;
  void Update() override {
    ++SS::sv->Gem;
    if (++frames == 5) StopSignals::Send(stop);
  }
};

class RunnerStop : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // As from a terminal, even when the tests were started in the background.
    std::signal(SIGINT, SIG_DFL);
    StopSignals::Clear();
    Start();
  }
  void TearDown() override {
    StopSignals::Clear();
    GameFixture::TearDown();
  }
};

TEST_F(RunnerStop, ASignalEndsALongWaitAndSaves) {
  struct Case {
    StopSignals::Stop stop;
    ScriptRunner::Exit code;
    const char* said;
  };
  for (const Case& k : {Case{StopSignals::Stop::Interrupt, ScriptRunner::kInterrupted, "Ctrl-C (SIGINT)"},
                        Case{StopSignals::Stop::Terminate, ScriptRunner::kTerminated, "SIGTERM"}}) {
    Start();
    StopSignals::Clear();
    err.str("");
    StopSignals signals;
    const int before = game->Snapshot()["save"]["Gem"];
    game->scene().CreateObject("Signaller")->AddComponent<SignalOnFrame>()->stop = k.stop;
    EXPECT_EQ(Run("frames 1\nwait 3600\nexpect save.Gem 0\n"), k.code) << err.str();
    EXPECT_EQ(game->Snapshot()["frame"], 5);
    EXPECT_EQ(err.str(), std::string("test.vgs:2: stopped by ") + k.said + "; saving as at quit\n");
    EXPECT_EQ(ReadJson("Save.json")["Gem"], before + 5) << "saved as at quit";
  }
}

// A run started with Ctrl-C ignored (a background job of a shell script)
// keeps ignoring it instead of stopping with the terminal's other jobs.
TEST_F(RunnerStop, AnIgnoredSignalStaysIgnored) {
  std::signal(SIGINT, SIG_IGN);
  {
    StopSignals signals;
    StopSignals::Send(StopSignals::Stop::Interrupt);
    EXPECT_EQ(StopSignals::Received(), StopSignals::Stop::None);
  }
  EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_IGN) << "put back as it was";
}

// The real program, where SDL has handlers of its own for both signals.
TEST(RunnerProcess, SigtermStopsAHeadlessRunAndSaves) {
  TempDir data;
  const auto script = data / "long.vgs";
  std::ofstream(script) << "dialog start\nfinish-dialog\nwait 1\ndump ready.json\nwait 100000\n";
  const std::string d = data.path().string();
  // The shell waits for the marker the script writes, so the signal comes
  // in the middle of the long wait.
  const std::string command =
      "cd '" + d + "' && { '" VELGRAD_BINARY "' --headless --data-dir '" + d + "' --script long.vgs 2>err.txt & p=$!; "
      "i=0; while [ ! -e ready.json ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; "
      "kill -TERM $p; wait $p; echo $? >code.txt; }";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream codeFile(data / "code.txt");
  int code = -1;
  codeFile >> code;
  std::ifstream errFile(data / "err.txt");
  const std::string said((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
  EXPECT_EQ(code, ScriptRunner::kTerminated) << said;
  // Line 4 or 5: the marker is there as soon as the dump opens it.
  EXPECT_NE(said.find(": stopped by SIGTERM; saving as at quit"), std::string::npos) << said;
  std::ifstream saveFile(data / "Save.json");
  const Json save = Json::parse(saveFile, nullptr, false);
  // Found by name: the catalogue is in file-name order, so every new dialog may move it.
  const auto& dialogs = save["Dialogs"];
  const auto start = std::find_if(dialogs.begin(), dialogs.end(), [](const Json& d) { return d["Name"] == "start"; });
  ASSERT_NE(start, dialogs.end()) << save.dump();
  EXPECT_EQ(*start, (Json{{"Name", "start"}, {"Remove", true}})) << save.dump();
}

}  // namespace
