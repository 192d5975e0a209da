/*
 * Scales by the window's shorter side: 1920x1080 gives 1.5 and a reference size of 1280x720.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

float Canvas::ScaleFactor(glm::vec2 windowSize) {
  const float shortSide = std::min(windowSize.x, windowSize.y);
  return shortSide > 0.0f ? shortSide / kReferenceShortSide : 1.0f;
}

glm::vec2 Canvas::ReferenceSize(glm::vec2 windowSize) { return windowSize / ScaleFactor(windowSize); }
