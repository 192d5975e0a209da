#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "platform/Renderer.h"

// A perspective camera looking along its object's +z, +y up, +x to the
// right of the picture. The arcade scene's one camera is the object named
// "Main Camera".
class Camera : public Component {
 public:
  static constexpr const char* kMainCamera = "Main Camera";

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;

  // World to the camera's frame (position and rotation only).
  glm::mat4 WorldToCamera() const;
  // A point in the camera's frame to viewport pixels (y down); x, y are
  // pixels and z the distance along the view. Empty when the point lies
  // before the near plane.
  std::optional<glm::vec3> CameraToViewport(const glm::vec3& inCamera, const PixelRect& viewport) const;
  std::optional<glm::vec3> WorldToViewport(const glm::vec3& world, const PixelRect& viewport) const;
};
