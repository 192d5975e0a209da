// The course's author command: clears the tower in front as a run of shots
// would, so that a script can walk a level's platforms.
#include <string>
#include <vector>

#include "app/RunnerCommands.h"
#include "app/ScriptRunner.h"
#include "arcade/Block.h"
#include "arcade/PlatformBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/Tower.h"
#include "arcade/TowerBuilder.h"
#include "engine/GameObject.h"

namespace {

std::string ClearTower() {
  if (PlatformGame::PlatformBalls.empty() || !PlatformGame::PlatformBalls.front()) return "no arcade course is running";
  PlatformBall& front = *PlatformGame::PlatformBalls.front();
  if (!front.built()) return "the platform in front has not built its tower yet";
  auto* builder = front.gameObject().GetComponentInChildren<TowerBuilder>();
  auto* tower = front.gameObject().GetComponentInChildren<Tower>();
  // Until the builder hands its blocks over the tower would not hear of
  // their breaking, and it would never count itself cleared.
  if (!builder || !tower || tower->blocksLeft() == 0) return "the tower in front is still being built";
  // A copy: each break takes its block out of the tower's lists.
  const std::vector<Ref<Block>> blocks = builder->blocks();
  for (const Ref<Block>& block : blocks) {
    if (block) block->Break();
  }
  return {};
}

RunnerStep ArcadeClear(ScriptRunner& r, const RunnerLine& line) {
  const std::string error = ClearTower();
  return error.empty() ? RunnerStep::Next : r.Fail(line, error);
}

const RunnerCommands::Registration kArcadeClear{
    {"arcade-clear", RunnerArgs::None, "",
     "break every block of the tower in front, as shots would: after its wait the course moves on to the next "
     "platform and builds its tower (`wait 6`), or sinks away after the last one; an error while the tower is "
     "still being built",
     ArcadeClear}};

}  // namespace
