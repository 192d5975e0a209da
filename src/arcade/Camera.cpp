#include "arcade/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Transform.h"

glm::mat4 Camera::WorldToCamera() const {
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

std::optional<glm::vec3> Camera::CameraToViewport(const glm::vec3& p, const PixelRect& viewport) const {
  if (p.z < nearClipPlane) return std::nullopt;
  // The vertical angle fixes the scale; a portrait screen shows less
  // sideways, as a phone held upright does.
  const float focal = 0.5f * viewport.h / std::tan(glm::radians(0.5f * fieldOfView));
  return glm::vec3(viewport.x + 0.5f * viewport.w + focal * p.x / p.z, viewport.y + 0.5f * viewport.h - focal * p.y / p.z,
                   p.z);
}

std::optional<glm::vec3> Camera::WorldToViewport(const glm::vec3& world, const PixelRect& viewport) const {
  return CameraToViewport(glm::vec3(WorldToCamera() * glm::vec4(world, 1.0f)), viewport);
}
