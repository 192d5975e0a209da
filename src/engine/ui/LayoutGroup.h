#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/LayoutController.h"

class GameObject;

// Where a layout group puts its children when they take less room than it has.
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Inner margins of a layout group, reference units.
struct Padding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// What the vertical and grid groups share: they arrange their active
// children inside their own rect, minus the padding, by rewriting the
// children's rect transforms on every layout pass. Children are pinned to
// the group's top-left corner (anchors and pivot there), so what the group
// computes is an offset down and to the right and a size.
class LayoutGroup : public Component, public LayoutController {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

 protected:
  // Children that take part: active ones not already being destroyed.
  static std::vector<GameObject*> ArrangedChildren(const GameObject& group);
  // 0 left, 0.5 centre, 1 right; and 0 top, 0.5 middle, 1 bottom.
  float AlignX() const;
  float AlignY() const;
  glm::vec2 InnerSize(const UiRect& own) const;
  // `offset` is measured from the group's top-left corner, y downwards.
  static void Place(GameObject& child, glm::vec2 offset, glm::vec2 size);
};
