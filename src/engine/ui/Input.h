#pragma once
#include <glm/glm.hpp>

#include "engine/StaticReset.h"

// The primary pointer as game code reads it each frame (the arcade fires
// while it is held).
class Input {
 public:
  static bool PointerHeld() { return held_; }
  static bool PointerPressedThisFrame() { return pressed_; }
  static bool PointerReleasedThisFrame() { return released_; }
  static glm::vec2 PointerPosition() { return position_; }
  // The gamepad's right trigger, held: the arcade fires as while the
  // pointer is held.
  static bool FireHeld() { return fire_; }
  static void SetFireHeld(bool held) { fire_ = held; }

  // For the input router.
  static void BeginFrame() { pressed_ = released_ = false; }
  static void Press(glm::vec2 at) {
    held_ = pressed_ = true;
    position_ = at;
  }
  static void Move(glm::vec2 at) { position_ = at; }
  static void Release(glm::vec2 at) {
    held_ = false;
    released_ = true;
    position_ = at;
  }
  static void Reset() {
    held_ = pressed_ = released_ = fire_ = false;
    position_ = {0.0f, 0.0f};
  }

 private:
  static inline bool held_ = false, pressed_ = false, released_ = false, fire_ = false;
  static inline glm::vec2 position_{0.0f};
  static inline const bool resetRegistered_ = StaticReset::Register([] { Reset(); });
};
