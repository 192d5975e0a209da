#include "app/Scenes.h"

#include "engine/SceneManager.h"
#include "state/SS.h"
#include "state/ST.h"

namespace Scenes {

namespace {
void ComposeSaves(Scene& scene) {
  scene.CreateObject("SS")->AddComponent<SS>();
  scene.CreateObject("ST")->AddComponent<ST>();
}
}  // namespace

void ComposeNovella(Scene& scene) { ComposeSaves(scene); }

void ComposeFireBalls(Scene& scene) { ComposeSaves(scene); }

void RegisterAll() {
  SceneManager::Register(kNovella, ComposeNovella);
  SceneManager::Register(kFireBalls, ComposeFireBalls);
}

}  // namespace Scenes
