#include "app/Scenes.h"

#include "dialogs/ComposeDialogs.h"
#include "engine/SceneManager.h"
#include "state/SS.h"
#include "state/ST.h"

namespace Scenes {

namespace {
std::filesystem::path gAssetsDir;

void ComposeSaves(Scene& scene) {
  scene.CreateObject("SS")->AddComponent<SS>();
  scene.CreateObject("ST")->AddComponent<ST>();
}
}  // namespace

void SetAssetsDir(const std::filesystem::path& dir) { gAssetsDir = dir; }
const std::filesystem::path& AssetsDir() { return gAssetsDir; }

void ComposeNovella(Scene& scene) {
  ComposeSaves(scene);
  ComposeDialogs(scene, AssetsDir());
}

void ComposeFireBalls(Scene& scene) { ComposeSaves(scene); }

void RegisterAll() {
  SceneManager::Register(kNovella, ComposeNovella);
  SceneManager::Register(kFireBalls, ComposeFireBalls);
}

}  // namespace Scenes
