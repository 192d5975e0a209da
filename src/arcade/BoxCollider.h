#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

// A box in its object's frame that the arcade's projectiles test against.
// Triggers report touches and push nothing.
class BoxCollider : public Component {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool isTrigger = true;
};
