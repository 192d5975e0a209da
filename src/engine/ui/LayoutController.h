#pragma once
#include "engine/RectTransform.h"
#include "engine/ui/UiRect.h"

class GameObject;

// Components that move rects before they are placed: fitters adjust their
// own object's rect, layout groups arrange their children. The layout pass
// calls them every time it runs, so a change in window size is picked up.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  // Before the object's own rect is placed inside `parent`.
  virtual void ControlOwnRect(RectTransform& /*rect*/, const UiRect& /*parent*/) {}
  // After the object's rect is known, before its children are placed.
  virtual void ControlChildren(GameObject& /*object*/, const UiRect& /*own*/) {}
};
