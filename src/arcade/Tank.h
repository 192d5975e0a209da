#pragma once
#include "engine/StaticReset.h"

// The gun on the Kepler drone. For now only its switch, which the tower
// turns on when it has been built and off when it has been cleared; the
// firing itself joins it with the shooting.
class Tank {
 public:
  // The gun may fire; projectiles in flight exist only while it is on.
  static inline bool BulletGun = false;

 private:
  static inline const bool resetRegistered_ = StaticReset::Register([] { BulletGun = false; });
};
