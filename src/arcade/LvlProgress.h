#pragma once
#include <functional>

#include "engine/StaticReset.h"

// The in-level points counter. For now only what it publishes: the tower
// calls PointUpdate once per broken block; nothing is counted until the
// counter itself is on the screen to bind it.
class LvlProgress {
 public:
  static inline std::function<void()> PointUpdate;

 private:
  static inline const bool resetRegistered_ = StaticReset::Register([] { PointUpdate = nullptr; });
};
