#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

void VerticalLayoutGroup::ControlChildren(GameObject& object, const UiRect& own) {
  const std::vector<GameObject*> children = ArrangedChildren(object);
  if (children.empty()) return;
  const glm::vec2 inner = InnerSize(own);
  const float n = static_cast<float>(children.size());
  const bool groupSetsHeight = controlChildHeight && childForceExpandHeight;
  const bool groupSetsWidth = controlChildWidth && childForceExpandWidth;

  // Sizes come from the settings and the children's own rects, never from
  // what an earlier pass wrote, so every pass gives the same result.
  std::vector<glm::vec2> sizes;
  float used = spacing * (n - 1.0f);
  for (GameObject* child : children) {
    glm::vec2 size = PlaceRect(child->rectTransform(), own).size();
    if (groupSetsHeight) size.y = 0.0f;
    if (groupSetsWidth) size.x = inner.x;
    used += size.y;
    sizes.push_back(size);
  }
  const float surplus = inner.y - used;
  const float share = childForceExpandHeight && surplus > 0.0f ? surplus / n : 0.0f;
  // Without expansion the stack as a whole is aligned; with it, it fills.
  float y = padding.top + (share > 0.0f ? 0.0f : surplus * AlignY());

  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size = sizes[i];
    const float slot = size.y + share;
    if (groupSetsHeight) size.y = slot;
    const float inSlot = (slot - size.y) * AlignY();
    const float x = padding.left + (inner.x - size.x) * AlignX();
    Place(*children[i], {x, y + inSlot}, glm::max(size, glm::vec2(0.0f)));
    y += slot + spacing;
  }
}
