#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"

class GameObject;

// Which buttons the keyboard and the gamepad can move between: those a tap
// could reach right now. A modal panel covers what lies below it, so only
// its own buttons are reachable; with nothing open, the location's are.
// That needs no list of panels, and a new panel is navigable as it is built.
class FocusNavigator {
 public:
  // The reachable buttons in reading order: top to bottom, and left to
  // right along a row.
  static std::vector<GameObject*> Reachable(const std::vector<UiSystem::Entry>& entries);
  // The button after (DIRECTION +1) or before (-1) CURRENT, wrapping round;
  // the first (or the last) when CURRENT is not among them. Null for none.
  static GameObject* Step(const std::vector<GameObject*>& order, const GameObject* current, int direction);
  // What the focused button says: its own label or the first one on it.
  static std::string LabelOf(const GameObject& button);
};
