#pragma once
#include <vector>

#include "engine/Ref.h"

class BoxCollider;
class GameObject;

// What a flying projectile's trigger has touched. Projectiles are balls, so
// a touch is the exact ball-against-turned-box test; a box that stays
// touched over several frames is reported once, on the frame it was met.
class TriggerProbe {
 public:
  // The projectile's ball: its own collider's centre, radius half its
  // scaled x size.
  static bool Touches(const BoxCollider& ball, const BoxCollider& box);

  // The scene's other colliders that `self` touches now and did not touch
  // on the last call, in scene order.
  std::vector<BoxCollider*> Entered(GameObject& self);

 private:
  std::vector<Ref<BoxCollider>> touching_;
};
