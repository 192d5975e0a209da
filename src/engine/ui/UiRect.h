#pragma once
#include <glm/glm.hpp>

#include "engine/RectTransform.h"

// A rectangle in a canvas's reference units, y growing upwards (as the rect
// transforms are authored): min is the bottom-left corner.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const UiRect&) const = default;
};

// Where a rect transform lands inside its parent's rect; `scale` is the
// object's own x/y scale, applied around the pivot.
UiRect PlaceRect(const RectTransform& rt, const UiRect& parent, glm::vec2 scale = {1.0f, 1.0f});
