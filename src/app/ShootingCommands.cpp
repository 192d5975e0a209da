// The arcade gun in the runner: a held finger, and what the shooting shows.
#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "arcade/Bullet.h"
#include "arcade/BulletSphere.h"
#include "arcade/ExpAddBall.h"
#include "arcade/PlatformBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/Tank.h"
#include "arcade/Tower.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

RunnerStep Fire(ScriptRunner& r, const RunnerLine& line) {
  long frames = 0;
  std::string error;
  // The parser's message starts with "takes", so "fire " in front completes the sentence.
  if (!ScriptRunner::ParseSeconds(line.rest, frames, error)) return r.Fail(line, "fire " + error);
  Scene* scene = SceneManager::ActiveScene();
  if (!scene || scene->name() != Scenes::kFireBalls) return r.Fail(line, "fire works in the arcade scene");
  // Resolve needs exactly one active Canvas, so two of them are refused just like none. The null
  // test comes first because CentreOf takes a reference.
  GameObject* canvas = r.Resolve("Canvas", error);
  glm::vec2 centre;
  if (!canvas || !r.CentreOf(*canvas, centre)) return r.Fail(line, "the arcade scene has no screen to hold");
  // The finger goes down in the middle of the screen, as a player holds it.
  r.game().QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, centre));
  // At least one frame separates press and release, so `fire 0` is still a hold of one frame.
  r.Frames(std::max(1L, frames));
  // Queued even when a stop signal cut the hold short, so the press does not stay unanswered in
  // the queue.
  r.game().QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, centre));
  r.Frames(1);
  return RunnerStep::Next;
}

void WriteShooting(Json& snap, Scene& scene) {
  // Elsewhere the key is left out altogether, so an `expect` on shooting.points there is a script
  // error for a missing path, not a failed check.
  if (scene.name() != Scenes::kFireBalls) return;
  // May be null; blocksLeft is then written as JSON null, which keeps the path valid and lets a
  // script expect null.
  Tower* tower = scene.FindObjectOfType<Tower>();
  snap["shooting"] = {
      {"gun", Tank::BulletGun},
      {"points", ExpAddBall::CrntPoitnExp},
      {"bonus", Tank::Bonus},
      {"pitch", Tank::Pitch},
      {"blocksLeft", tower ? Json(tower->blocksLeft()) : Json(nullptr)},
      {"bullets", scene.FindObjectsOfType<Bullet>().size()},
      {"spheres", scene.FindObjectsOfType<BulletSphere>().size()},
  };
}

// The blocks of the tower in front, once its builder has handed them over.
Json FrontBlocksLeft() {
  // Both an empty list and an empty first entry give JSON null, so null means there is no tower to
  // count, while 0 means a tower with no blocks left.
  if (PlatformGame::PlatformBalls.empty() || !PlatformGame::PlatformBalls.front()) return nullptr;
  auto* tower = PlatformGame::PlatformBalls.front()->gameObject().GetComponentInChildren<Tower>();
  return tower ? Json(tower->blocksLeft()) : Json(nullptr);
}

void WriteArcadeLevel(Json& snap, Scene& scene) {
  if (scene.name() != Scenes::kFireBalls) return;
  const PlatformGame* course = PlatformGame::Bound.get();
  if (!course) {
    // Without a bound course only these two keys exist. A script should check arcadeLevel.running
    // first, since arcadeLevel.number would be a missing path and end the run.
    snap["arcadeLevel"] = {{"running", false}, {"lastWon", PlatformGame::LastWon}};
    return;
  }
  snap["arcadeLevel"] = {
      {"running", true},
      {"lastWon", PlatformGame::LastWon},
      {"number", course->LevelNumber()},
      {"platform", course->_crntStep},
      {"platforms", LvlData::CrntLvl ? LvlData::CrntLvl->LvlStep.size() : 0},
      {"platformsLeft", PlatformGame::PlatformBalls.size()},
      {"blocksLeft", FrontBlocksLeft()},
      {"Bonus", Tank::Bonus},
      {"points", ExpAddBall::CrntPoitnExp},
      {"bullets", scene.FindObjectsOfType<Bullet>().size()},
      {"gun", Tank::BulletGun},
      // Lost until a continue switches the gun back on.
      {"lost", course->lost() && !Tank::BulletGun},
      {"won", course->won()},
  };
}

const RunnerCommands::Registration kFire{
    {"fire", RunnerArgs::Required, "SECONDS",
     "in the arcade, hold the pointer down in the middle of the screen for SECONDS (frames advance), then release: "
     "the gun fires while its tower stands",
     Fire}};
// The name repeats the key that the writer sets in the snapshot, here and in the next
// registration; keep the two in step when renaming.
const RunnerSnapshots::Registration kShooting{"shooting", WriteShooting};
const RunnerSnapshots::Registration kArcadeLevel{"arcadeLevel", WriteArcadeLevel};

}  // namespace
