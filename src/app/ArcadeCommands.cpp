// The arcade's author commands in the runner's table: a way to look at a
// level's tower before the course and the menu around it are there.
#include <charconv>
#include <string>

#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "arcade/ArcadeLevelView.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

std::string ShowLevel(Game& game, const std::string& rest) {
  int number = 0;
  const char* end = rest.data() + rest.size();
  const auto [stop, error] = std::from_chars(rest.data(), end, number);
  if (error != std::errc() || stop != end) return "arcade-level takes a level number, not \"" + rest + "\"";
  // The arcade scene loads as the game loads it, so its records and its
  // portrait screen are what a player would have.
  // A save left in the arcade has the game load it after the first frame;
  // a level set up before that would go with the scene it was set up in.
  while (SceneManager::LoadPending()) game.Step();
  Scene* scene = SceneManager::ActiveScene();
  if (!scene || scene->name() != Scenes::kFireBalls) scene = SceneManager::LoadScene(Scenes::kFireBalls);
  auto* view = scene ? scene->FindObjectOfType<ArcadeLevelView>() : nullptr;
  if (!view) return "the arcade scene has no level view";
  return view->Show(number);
}

RunnerStep ArcadeLevel(ScriptRunner& r, const RunnerLine& line) {
  const std::string error = ShowLevel(r.game(), line.rest);
  return error.empty() ? RunnerStep::Next : r.Fail(line, error);
}

const RunnerCommands::Registration kArcadeLevel{
    {"arcade-level", RunnerArgs::Required, "N",
     "switch to the arcade scene (as the game loads it, portrait) and set up the course of its level N "
     "(from 1, in `assets/data/arcade/levels.json`): every platform rises, the first tower builds block by block — "
     "`wait 2` for the tallest — with its turning rings and the Kepler drone",
     ArcadeLevel}};

}  // namespace
