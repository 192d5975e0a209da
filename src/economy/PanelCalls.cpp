/*
 * Routes the economy's requests for panels. If Show::Build is set it gets the call; otherwise
 * rewards and the level panel open on a canvas made here, while fights and the shop just log a
 * warning.
 */
#include "economy/PanelCalls.h"

#include "economy/LvlUpPrefabs.h"
#include "economy/RewardsTablo.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "locations/Build.h"
#include "locations/Show.h"

namespace PanelCalls {

GameObject& PanelCanvas() {
  Scene& scene = *Scene::Active();
  // Searches under the factory's own object name, so an object already there by that name is
  // reused and repeated calls share one canvas.
  if (GameObject* found = scene.Find(Build::kObjectName)) return *found;
  GameObject* canvas = scene.CreateObject(Build::kObjectName);
  canvas->rectTransform().Stretch();
  canvas->AddComponent<Canvas>()->sortOrder = 20;
  return *canvas;
}

void Reward(const std::string& text, DelegateVoid callback) {
  if (Show::Build) {
    Show::Build->Reward(text, std::move(callback));
    return;
  }
  RewardsTablo::Post(PanelCanvas(), text, std::move(callback));
}

void LvlUp() {
  if (Show::Build) {
    Show::Build->LvlUp();
    return;
  }
  // Opens a new panel on each call; nothing here looks for one already open.
  Scene::Active()->Instantiate(LvlUpPrefabs::Panel(), &PanelCanvas());
}

void Clicker(EnemyEnum enemy, DelegateVoid win) {
  if (Show::Build) {
    Show::Build->clicker(enemy, std::move(win));
    return;
  }
  // Nothing is started, so win is dropped without being called.
  Debug::LogWarning("Нет фабрики панелей: бой не начат");
}

void Shop(bool coinsPage) {
  if (Show::Build) {
    Show::Build->Shop(coinsPage);
    return;
  }
  Debug::LogWarning("Нет фабрики панелей: магазин не открыт");
}

}  // namespace PanelCalls
