#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "engine/Debug.h"
#include "support/TempDir.h"

// Runs the real game as the headless runner does, so a test reads like a
// playthrough: start, run a few script lines, look at the files.
class GameFixture : public ::testing::Test {
 protected:
  TempDir data;
  std::unique_ptr<Game> game;
  std::ostringstream out, err;

  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  void TearDown() override {
    game.reset();
    Debug::SetEcho(true);
  }

  // A new process start; `freshProcess` false keeps what a running process
  // already holds (a scene reload inside one run).
  Game& Start(const std::string& locale = "en_US.UTF-8", bool freshProcess = true) {
    game.reset();
    Game::Options options;
    options.dataDir = data.path();
    options.assetsDir = VELGRAD_TEST_ASSETS;
    options.locale = locale;
    options.freshProcess = freshProcess;
    game = std::make_unique<Game>(options);
    return *game;
  }

  ScriptRunner::Exit Run(const std::string& script) {
    ScriptRunner runner(*game, "test.vgs", out, err);
    return runner.Run(script);
  }

  std::string ReadFile(const std::string& name) const {
    std::ifstream in(data / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(data / name) << text;
  }
  Json ReadJson(const std::string& name) const { return Json::parse(ReadFile(name)); }
};
