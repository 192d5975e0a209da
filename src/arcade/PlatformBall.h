#pragma once
#include "arcade/LvlData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

class GameObject;
class ObstacleRotator;
class Slider;
class TowerBuilder;

// One platform of the course: it rises into place, and the one standing in
// front of the drone builds its tower and its obstacle rings.
class PlatformBall : public Component {
 public:
  static constexpr float kKeplerY = -1.1f;
  static constexpr float kKeplerZ = -6.5f;  // in front of the camera
  // The muzzle from the drone: up to the rings' line (y 1 once risen), a little ahead.
  static constexpr glm::vec3 kMuzzle{0.0f, 1.0f - kKeplerY, 0.8f};
  static constexpr size_t kRings = 2;       // only the first two patterns get a ring

  float _speedMove = 0.5f;
  float _startY = -21.0f;
  Ref<TowerBuilder> _tower;  // on a child kept inactive until Build
  LvlData::Step CrntStep;
  Ref<::Slider> Slider;

  void Awake() override;
  void Start() override;

  void Build();
  void OstacleGenerate();

  bool built() const { return built_; }
  const std::vector<Ref<ObstacleRotator>>& rings() const { return rings_; }

 private:
  // The platform at world z 0 is the one in front of the drone.
  bool InFront() const;
  void AddRing(const LvlData::PatternObst& pattern);
  Tween RiseY(GameObject& object, float to);

  bool built_ = false;
  std::vector<Ref<ObstacleRotator>> rings_;
};
