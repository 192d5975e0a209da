#pragma once
#include <glm/glm.hpp>

#include "engine/StaticReset.h"

// The size of the game's window in pixels, as the layout sees it this frame.
// The window (or the headless runner's virtual window) sets it.
class Screen {
 public:
  static int width() { return size_.x; }
  static int height() { return size_.y; }
  static glm::ivec2 size() { return size_; }
  static void SetSize(glm::ivec2 size) { size_ = size; }

 private:
  static inline glm::ivec2 size_{1280, 720};
  static inline const bool resetRegistered_ = StaticReset::Register([] { size_ = {1280, 720}; });
};
