#pragma once
#include "dialogs/DelegateVoid.h"
#include "engine/StaticReset.h"
#include "locations/LocationScript.h"

// The script of the road town Etale. The headquarters scene behind its
// building is reached from the building's slider game, which only knows
// the town through HouseDel: the live script points it at itself when it
// starts, and it keeps pointing there after the layout is gone.
class Etale : public LocationScript {
 public:
  static inline DelegateVoid HouseDel;
  static inline const bool resetRegistered_ = StaticReset::Register([] { HouseDel = nullptr; });
};
