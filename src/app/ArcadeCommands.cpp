// The arcade's author command in the runner's table: a level started
// straight away, as the menu's play would start it.
#include <charconv>
#include <string>

#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "arcade/LvlData.h"
#include "arcade/MenuBall.h"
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
  auto* menu = scene ? scene->FindObjectOfType<MenuBall>() : nullptr;
  if (!menu) return "the arcade scene has no menu";
  const int records = static_cast<int>(menu->_allLVL.size());
  if (number < 1 || number > records) {
    return "no arcade level " + std::to_string(number) + " (there are " + std::to_string(records) + ")";
  }
  // The menu's own forcing of the level number, for this one start only;
  // whatever runs now goes as a restart would take it.
  menu->_setLvl = number;
  menu->RestartLevel();
  menu->_setLvl = 0;
  return {};
}

RunnerStep ArcadeLevel(ScriptRunner& r, const RunnerLine& line) {
  const std::string error = ShowLevel(r.game(), line.rest);
  return error.empty() ? RunnerStep::Next : r.Fail(line, error);
}

const RunnerCommands::Registration kArcadeLevel{
    {"arcade-level", RunnerArgs::Required, "N",
     "switch to the arcade scene (as the game loads it, portrait) and start level N as the menu's play does with "
     "the level number forced to N (from 1 to the count of `assets/data/arcade/levels.json`; the last number draws "
     "a random level as the menu does from it on): the menu closes, every platform rises, the first tower builds "
     "block by block — `wait 2` for the tallest — with its turning rings and the Kepler drone",
     ArcadeLevel}};

}  // namespace
