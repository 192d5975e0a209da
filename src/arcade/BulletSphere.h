#pragma once
#include <glm/glm.hpp>

#include "arcade/TriggerProbe.h"
#include "engine/Component.h"
#include "engine/Routine.h"

// The shot's companion: a wider ball flying beside the bullet. Passing
// through an obstacle's reach and still getting to a block pays a bonus;
// a bullet that hits the obstacle itself stops the gun and so removes it.
class BulletSphere : public Component {
 public:
  static constexpr float kLifeSeconds = 3.0f;

  float _speed = 25.0f;
  glm::vec3 _moveDirection{0.0f, 0.0f, 1.0f};
  bool _bonus = false;

  void Awake() override;
  void Update() override;
  Routine DestroyBall();

 private:
  TriggerProbe probe_;
};
