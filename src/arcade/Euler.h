#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Euler angles as the level records and the arcade's poses are written:
// turned about z first, then x, then y (the editor's order). The engine's
// own Transform Euler helpers use another order; for angles with a zero
// z part (every pose but the tower's spin) both agree.
inline glm::quat EulerZxy(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
