#include "arcade/ArcadeLevelView.h"

#include <algorithm>

#include "arcade/ArcadePrefabs.h"
#include "arcade/Euler.h"
#include "arcade/PlatformGame.h"
#include "arcade/TowerBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void ArcadeLevelView::Clear() {
  if (platform_) scene().Destroy(platform_.get());
  if (kepler_) scene().Destroy(kepler_.get());
  if (PlatformGame::Kepler) scene().Destroy(PlatformGame::Kepler.get());
  platform_ = nullptr;
  kepler_ = nullptr;
}

std::string ArcadeLevelView::Show(int number) {
  if (number < 1 || number > static_cast<int>(_allLVL.size())) {
    return "no arcade level " + std::to_string(number) + " (there are " + std::to_string(_allLVL.size()) + ")";
  }
  Clear();
  LvlData::CrntLvl = _allLVL[static_cast<size_t>(number - 1)];
  // The running course lays out every platform and builds the first.
  GameObject* course = scene().CreateObject("PlatformGame");
  course->AddComponent<PlatformGame>()->AllLvl = _allLVL;
  platform_ = course;
  return {};
}
