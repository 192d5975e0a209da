#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

std::vector<GameObject*> LayoutGroup::ArrangedChildren(const GameObject& group) {
  std::vector<GameObject*> out;
  for (GameObject* child : group.children()) {
    // A child destroyed this frame is still listed until the frame ends; it
    // must not hold a place the next row moves into.
    if (child->activeSelf() && !child->destroyPending()) out.push_back(child);
  }
  return out;
}

float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }

float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

glm::vec2 LayoutGroup::InnerSize(const UiRect& own) const {
  return own.size() - glm::vec2{padding.left + padding.right, padding.top + padding.bottom};
}

void LayoutGroup::Place(GameObject& child, glm::vec2 offset, glm::vec2 size) {
  RectTransform& rt = child.rectTransform();
  rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
  rt.pivot = {0.0f, 1.0f};
  rt.anchoredPosition = {offset.x, -offset.y};
  rt.sizeDelta = size;
}
