#pragma once
#include "engine/Component.h"

// Puts a button on the keyboard: Space and Enter press the topmost active
// Advance button (the dialog's "next"), Escape the topmost Close button
// (the top panel's close). Topmost is the last one in drawing order.
class KeyBinding : public Component {
 public:
  enum class Role { Advance, Close };
  Role role = Role::Advance;
};
