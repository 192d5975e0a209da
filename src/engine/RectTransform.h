#pragma once
#include <glm/glm.hpp>

// Layout of a user-interface object inside its parent's rectangle:
// the anchors select a part of the parent rect (0..1 each way), the size
// delta and anchored position place this rect relative to them, and the
// pivot is the point of the rect that the anchored position names.
struct RectTransform {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // A fixed rect at (x, y) from the parent's top-left corner, w x h, the
  // way layouts are authored (y grows downwards there).
  void SetTopLeftRect(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0.0f, 1.0f};
    pivot = {0.0f, 1.0f};
    anchoredPosition = {x, -y};
    sizeDelta = {w, h};
  }

  // Stretch to fill the parent completely.
  void Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
  }
};
