// velgrad: the game. It opens a window, or with --headless --script FILE
// plays a script against the real game without one, as tests and authors do.
#include <CLI/CLI.hpp>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/Game.h"
#include "app/ReachLog.h"
#include "app/ScriptRunner.h"
#include "app/WindowLoop.h"
#include "dialogs/DialogAutomation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Screen.h"
#include "platform/StopSignals.h"
#include "platform/FileIO.h"
#include "platform/espeak/EspeakSpeech.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

bool ParseSize(const std::string& text, glm::ivec2& size) {
  int w = 0, h = 0;
  char x = 0;
  std::istringstream in(text);
  if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  size = {w, h};
  return true;
}

int RunHeadless(Game::Options options, const std::string& scriptPath, const std::string& reachPath) {
  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << "velgrad: cannot read the script " << scriptPath << '\n';
    return ScriptRunner::kScriptError;
  }
  ReachLog reach;
  std::string reachError;
  if (!reachPath.empty() && !reach.Open(reachPath, reachError)) {
    std::cerr << "velgrad: --reach-log: " << reachError << '\n';
    return ScriptRunner::kScriptError;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The same drawing and sound code as the window, into a picture and a
  // silent device: screenshots show what a player sees.
  auto audio = SdlAudio::Open(options.assetsDir, true);
  AudioSource::SetDevice(audio.get());
  auto renderer = SdlRenderer::Offscreen(options.windowSize.x, options.windowSize.y, options.assetsDir);
  int code = ScriptRunner::kScriptError;
  {
    // After SDL is up, whose handlers would turn Ctrl-C into a quit event
    // that nothing reads without a window.
    StopSignals stopSignals;
    Game game(options);
    game.SetRenderer(renderer.get());
    ScriptRunner runner(game, scriptPath, std::cout, std::cerr);
    if (reach.IsOpen()) runner.SetReachLog(&reach);
    code = runner.Run(text.str());
  }
  AudioSource::SetDevice(nullptr);
  return code;
}

// Pictures are rasterised at every size they are drawn at and dropped
// again; glibc would otherwise raise its mmap threshold after the first
// such free and keep the freed megabytes in the heap for ever.
void ReturnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

int RunWindow(Game::Options options, const std::string& previewDialog, const std::vector<std::string>& commands) {
  ReturnLargeBlocksToTheSystem();
  std::string error;
  auto window = SdlWindow::Open(Screen::kLandscape, false, &error);
  if (!window) {
    std::cerr << error << '\n';
    return ScriptRunner::kScriptError;
  }
  auto renderer = window->CreateRenderer(options.assetsDir);
  if (!renderer) {
    std::cerr << "velgrad: cannot draw into the window; use --headless --script FILE to run without one\n";
    return ScriptRunner::kScriptError;
  }
  auto audio = SdlAudio::Open(options.assetsDir, false);
  AudioSource::SetDevice(audio.get());
  // The self-voicing's voice; without espeak the game plays on in silence.
  std::string speechError;
  auto speech = EspeakSpeech::Open(&speechError);
  if (!speech) std::cerr << "velgrad: no self-voicing: " << speechError << '\n';
  Speech::Install(speech.get());
  options.window = true;
  // An author's preview goes straight to what it asked for.
  options.title = previewDialog.empty() && commands.empty();
  options.windowSize = window->size();
  int code = 0;
  {
    Game game(options);
    if (!previewDialog.empty()) {
      game.Step();  // the hub publishes its operations as the scene starts
      if (!DialogAutomation::Build(previewDialog)) std::cerr << "velgrad: this scene has no dialogs to preview\n";
    }
    bool ran = true;
    if (!commands.empty()) {
      // An author's way into a panel the story opens later: the commands
      // run at the fixed step, then the player takes over.
      ScriptRunner runner(game, "--run", std::cout, std::cerr);
      game.Step();
      for (const std::string& command : commands) ran = ran && runner.RunLine(command);
    }
    code = ran ? WindowLoop(game, *window, *renderer).Run() : ScriptRunner::kScriptError;
  }
  Speech::Install(nullptr);
  speech.reset();  // while SDL's audio still runs
  AudioSource::SetDevice(nullptr);
  renderer.reset();  // before its window
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Velgrad: an illustrated story adventure"};
  bool headless = false;
  bool offline = false;
  std::optional<std::uint64_t> seed;
  std::string dataDir, assetsDir, script, previewDialog, reachLog;
  std::vector<std::string> commands;
  const std::string defaultSize = std::to_string(Screen::kLandscape.x) + "x" + std::to_string(Screen::kLandscape.y);
  std::string windowSize = defaultSize;
  app.add_flag("--headless", headless, "run without a window (needs --script)");
  app.add_option("--script", script, "play this script of runner commands")->check(CLI::ExistingFile);
  CLI::Option* dataDirOption =
      app.add_option("--data-dir", dataDir, "where Save.json, SaveT.json and log.txt are kept");
  app.add_option("--assets", assetsDir, "the data and pictures to load")->check(CLI::ExistingDirectory);
  app.add_option("--window", windowSize, "size of the headless window, WxH (default " + defaultSize + ")");
  app.add_flag("--offline", offline, "behave as if the internet could not be reached");
  app.add_option("--seed", seed, "seed of every random choice (default: 1 with --headless, the clock in the window)");
  app.add_option("--reach-log", reachLog,
                 "with --script, append each place, dialog and mission step the run reaches to this file");
  app.add_option("--dialog", previewDialog, "open the window with this dialog playing (to preview one)");
  app.add_option("--run", commands, "in the window, run this runner command first (\"fight Flower\", \"shop\"); may repeat");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : ScriptRunner::kScriptError;
  }

  // Given but empty (an unset variable in a script) must not fall back to
  // the player's own saves.
  if (dataDirOption->count() > 0) {
    std::string problem;
    if (!FileIO::PrepareDirectory(dataDir, problem)) {
      std::cerr << "velgrad: --data-dir \"" << dataDir << "\": " << problem << '\n';
      return ScriptRunner::kScriptError;
    }
  }

  Game::Options options;
  options.dataDir = dataDir;
  options.assetsDir = ResolveAssetsDir(assetsDir);
  options.offline = offline;
  // A script replays the same game; a player gets a new one each time.
  options.seed = seed ? *seed
                      : (headless ? 1u
                                  : static_cast<std::uint64_t>(
                                        std::chrono::system_clock::now().time_since_epoch().count()));
  if (!ParseSize(windowSize, options.windowSize)) {
    std::cerr << "velgrad: --window takes WIDTHxHEIGHT, e.g. " << defaultSize << "\n";
    return ScriptRunner::kScriptError;
  }

  if (headless) {
    if (script.empty()) {
      std::cerr << "velgrad: --headless needs --script FILE\n";
      return ScriptRunner::kScriptError;
    }
    return RunHeadless(options, script, reachLog);
  }
  if (!script.empty()) {
    std::cerr << "velgrad: --script runs only with --headless\n";
    return ScriptRunner::kScriptError;
  }
  return RunWindow(options, previewDialog, commands);
}
