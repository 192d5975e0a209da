// velgrad: the game. With --headless --script FILE it plays a script against
// the real game without a window, as tests and authors do.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "app/ScriptRunner.h"

namespace {

int RunHeadless(const Game::Options& options, const std::string& scriptPath) {
  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << "velgrad: cannot read the script " << scriptPath << '\n';
    return ScriptRunner::kScriptError;
  }
  std::stringstream text;
  text << in.rdbuf();
  Game game(options);
  ScriptRunner runner(game, scriptPath, std::cout, std::cerr);
  return runner.Run(text.str());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Velgrad: an illustrated story adventure"};
  bool headless = false;
  bool offline = false;
  std::string dataDir, assetsDir, script;
  app.add_flag("--headless", headless, "run without a window (needs --script)");
  app.add_option("--script", script, "play this script of runner commands")->check(CLI::ExistingFile);
  app.add_option("--data-dir", dataDir, "where Save.json, SaveT.json and log.txt are kept");
  app.add_option("--assets", assetsDir, "the data and pictures to load")->check(CLI::ExistingDirectory);
  app.add_flag("--offline", offline, "behave as if the internet could not be reached");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : ScriptRunner::kScriptError;
  }

  Game::Options options;
  options.dataDir = dataDir;
  options.assetsDir = ResolveAssetsDir(assetsDir);
  options.offline = offline;

  if (headless) {
    if (script.empty()) {
      std::cerr << "velgrad: --headless needs --script FILE\n";
      return ScriptRunner::kScriptError;
    }
    return RunHeadless(options, script);
  }
  std::cerr << "velgrad: this build has no window yet; run it with --headless --script FILE\n";
  return ScriptRunner::kScriptError;
}
