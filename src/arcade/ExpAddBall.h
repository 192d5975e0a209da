#pragma once
#include "engine/StaticReset.h"

// The running level's experience. For now only the points the level has
// earned so far, which its counter shows; turning them into experience
// when the level is won joins it later.
class ExpAddBall {
 public:
  static inline float CrntPoitnExp = 0.0f;

 private:
  static inline const bool resetRegistered_ = StaticReset::Register([] { CrntPoitnExp = 0.0f; });
};
