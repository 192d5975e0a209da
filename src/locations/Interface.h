#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/StaticReset.h"

// The heads-up display. Dialogs and fights hide and show it through these;
// the display binds them when it is created.
class Interface : public Component {
 public:
  static inline std::function<void()> AllHide;
  static inline std::function<void()> AllShow;
  static inline std::function<void()> ButtonHide;
  static inline std::function<void()> ButtonShow;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    AllHide = nullptr;
    AllShow = nullptr;
    ButtonHide = nullptr;
    ButtonShow = nullptr;
  });
};
