#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arcade/LvlData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameObject;

// Shows one level's first platform as the course will set it up: the
// stage, its tower built block by block, the step's obstacle rings risen
// to the shot line (standing still: the rings turn with the course), and
// the Kepler drone in front of the camera. This is where the running
// course takes over; until then it is how a level is looked at.
class ArcadeLevelView : public Component {
 public:
  // Where the drone waits, in front of the first platform.
  static constexpr glm::vec3 kKeplerAt{0.0f, -1.1f, -6.5f};
  static constexpr float kRingY = 1.0f;  // the shot line
  static constexpr float kMuzzleAhead = 0.8f;

  std::vector<std::shared_ptr<const LvlData>> _allLVL;

  // Level `number` (from 1): the old one goes, the new one is built. An
  // error text when there is no such level.
  std::string Show(int number);

  Ref<GameObject> platform() const { return platform_; }

 private:
  void Clear();
  void AddRing(GameObject& on, const LvlData::PatternObst& pattern);

  Ref<GameObject> platform_;
  Ref<GameObject> kepler_;
};
