#pragma once
#include <string>

#include "engine/Component.h"

// Puts a button on the keyboard (and the gamepad, through the key map):
// Space and Enter press the topmost active Advance button (the dialog's
// "next") while nothing has the focus, Escape the topmost Close button (the
// top panel's close). Topmost is the last one in drawing order.
class KeyBinding : public Component {
 public:
  enum class Role { Advance, Close };
  Role role = Role::Advance;
  // When set, the key runs this named comfort instead of pressing the
  // button: the dialog's ✕ asks before it skips the scene from a key, where
  // a tap on it skips at once. While nobody offers the comfort the key
  // presses the button as a tap would.
  std::string action;
};
