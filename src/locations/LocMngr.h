#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/StaticReset.h"
#include "state/Location.h"

// The location manager: shows one location at a time. For now only the
// members other parts call are here; the manager binds them when it exists.
// The statics live in this header so that the dialogs can call them without
// linking the locations library (whose scripts in turn start dialogs).
class LocMngr : public Component {
 public:
  // Set for one close: the dialog box does not refresh the location when
  // the next dialog closes, and clears it afterwards.
  static inline bool NoJump = false;
  // Go to a location; the location already shown is refreshed instead.
  static inline std::function<void(Location)> JumpLoc;
  // Raised after every build and refresh of the shown location.
  static inline Event<> LocUpdate;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    NoJump = false;
    JumpLoc = nullptr;
    LocUpdate.RemoveAll();
  });
};
