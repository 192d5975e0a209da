#pragma once
#include "engine/ui/LayoutGroup.h"

// Stacks its active children from top to bottom.
//
// Our rects carry no preferred sizes, so a child's own size stands in for
// one: a child keeps its size along an axis unless that axis is both
// controlled and force-expanded, in which case the group decides it (the
// full inner width; an equal share of the inner height). An expanded but
// uncontrolled axis widens the child's slot and aligns the child inside it.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool controlChildWidth = true;
  bool controlChildHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = false;

  void ControlChildren(GameObject& object, const UiRect& own) override;
};
