#pragma once
#include <glm/glm.hpp>

#include "engine/StaticReset.h"

// The size of the game's window in pixels, as the layout sees it this frame:
// the one place that knows it. The window (or the headless runner's virtual
// window) sets it; everything else reads it from here.
class Screen {
 public:
  // The window a game starts with, turned on its side in portrait.
  static constexpr glm::ivec2 kLandscape{1280, 720};
  static constexpr glm::ivec2 kPortrait{kLandscape.y, kLandscape.x};

  static int width() { return size_.x; }
  static int height() { return size_.y; }
  static glm::ivec2 size() { return size_; }
  static bool portrait() { return size_.y > size_.x; }
  static void SetSize(glm::ivec2 size) { size_ = size; }

 private:
  static inline glm::ivec2 size_ = kLandscape;
  static inline const bool resetRegistered_ = StaticReset::Register([] { size_ = kLandscape; });
};
