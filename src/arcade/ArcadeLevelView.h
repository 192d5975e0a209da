#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arcade/LvlData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameObject;

// Shows one level as it is played: its running course, every platform
// risen into place, the first tower built block by block with its turning
// obstacle rings, and the Kepler drone in front of the camera.
class ArcadeLevelView : public Component {
 public:
  std::vector<std::shared_ptr<const LvlData>> _allLVL;

  // Level `number` (from 1): the old one goes, the new one is built. An
  // error text when there is no such level.
  std::string Show(int number);

  Ref<GameObject> platform() const { return platform_; }

 private:
  void Clear();

  Ref<GameObject> platform_;
  Ref<GameObject> kepler_;
};
