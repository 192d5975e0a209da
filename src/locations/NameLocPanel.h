#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/StaticReset.h"

// The location-name panel of the display. Its list of places is closed
// through Close whenever a dialog starts or the location changes; the live
// panel binds it when it is created.
class NameLocPanel : public Component {
 public:
  static inline std::function<void()> Close;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Close = nullptr; });
};
