#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"

// Counts the free-coins cool-down (SecondsReward in the save) down to 0,
// one a second while the novel runs.
class CondatorSeconds : public Component {
 public:
  static inline Ref<CondatorSeconds> Static;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Static = nullptr; });

  // Starts counting, in place of a count already running.
  void StartCountdown();

  void Awake() override;

 private:
  Routine Count();
  Coroutine running_;
};
