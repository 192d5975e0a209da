/*
 * Builds one numbered arcade level in the scene and takes down the one before it. Show makes the
 * chosen level the shared LvlData::CrntLvl, then creates the platform with its rings, starts the
 * tower's building coroutine and adds the armed drone. The level has to be set before anything is
 * built, because the block template reads CrntLvl for its break effect.
 */
#include "arcade/ArcadeLevelView.h"

#include <algorithm>

#include "arcade/ArcadePrefabs.h"
#include "arcade/Euler.h"
#include "arcade/ShootingPrefabs.h"
#include "arcade/TowerBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {
// Only the first two patterns of a step have rings.
constexpr size_t kRingsPerPlatform = 2;
}  // namespace

void ArcadeLevelView::Clear() {
  if (platform_) scene().Destroy(platform_.get());
  if (kepler_) scene().Destroy(kepler_.get());
  platform_ = nullptr;
  kepler_ = nullptr;
}

std::string ArcadeLevelView::Show(int number) {
  // A bad number returns before Clear, so the level on show stays as it was.
  if (number < 1 || number > static_cast<int>(_allLVL.size())) {
    return "no arcade level " + std::to_string(number) + " (there are " + std::to_string(_allLVL.size()) + ")";
  }
  Clear();
  LvlData::CrntLvl = _allLVL[static_cast<size_t>(number - 1)];
  // The level must have at least one step, since front() needs a list that is not empty.
  const LvlData::Step& step = LvlData::CrntLvl->LvlStep.front();
  GameObject* made = scene().Instantiate(ArcadePrefabs::Platform());
  platform_ = made;
  const size_t rings = std::min(step.Obstecles.size(), kRingsPerPlatform);
  for (size_t i = 0; i < rings; ++i) AddRing(*made, step.Obstecles[i]);
  if (auto* builder = made->GetComponentInChildren<TowerBuilder>()) {
    // Set before the coroutine starts, so that Build finds this step's size.
    builder->TowerSize = step.TowerSize;
    builder->StartCoroutine(builder->Build());
  }
  GameObject* drone = scene().Instantiate(ArcadePrefabs::Kepler());
  drone->transform().localPosition = kKeplerAt;
  // The gun sits on the drone and fires along the shot line.
  ShootingPrefabs::AddGun(*drone, {0.0f, kRingY, kKeplerAt.z + kMuzzleAhead});
  kepler_ = drone;
  return {};
}

void ArcadeLevelView::AddRing(GameObject& on, const LvlData::PatternObst& pattern) {
  GameObject* ring = scene().CreateObject("ObstacleRotator", &on);
  GameObject* shape = scene().Instantiate(ArcadePrefabs::Obstacle(pattern.PatternObj), ring);
  shape->transform().localRotation = EulerZxy({270.0f, 180.0f - pattern.Delay, 0.0f});
  glm::vec3 at = shape->transform().position();
  // Only the world height is replaced; x and z stay as the parents place them.
  at.y = kRingY;
  shape->transform().SetPosition(at);
}
