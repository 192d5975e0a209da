#pragma once
#include "engine/StaticReset.h"

// The restart panel's "continue" offer. For now only whether one may be
// offered: once per tower, set again each time a tower has been built.
class ResumeButton {
 public:
  static inline bool ShowAds = false;

 private:
  static inline const bool resetRegistered_ = StaticReset::Register([] { ShowAds = false; });
};
