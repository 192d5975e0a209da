#pragma once
#include "engine/Component.h"

// Removes its object after a while (tap markers, short-lived effects).
class DestroySelf : public Component {
 public:
  float _durationLive = 0.0f;  // seconds; set by the scene composition

  void Start() override;

 private:
  Routine Live();
};
