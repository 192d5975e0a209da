#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

// The root of a user-interface tree. A canvas scales a reference layout of
// 720 units on the window's shorter side to the window, so a 1080-pixel-high
// landscape window draws everything 1.5 times larger. Canvases are drawn in
// ascending sort order (then in creation order); the arcade's world-space
// drawing hooks in as a canvas with its own draw pass.
class Canvas : public Component {
 public:
  static constexpr float kReferenceShortSide = 720.0f;

  int sortOrder = 0;

  // Window pixels per reference unit for a window of this size.
  static float ScaleFactor(glm::vec2 windowSize);
  // The canvas's own size in reference units.
  static glm::vec2 ReferenceSize(glm::vec2 windowSize);
};
