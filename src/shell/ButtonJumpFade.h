#pragma once
#include "engine/Component.h"

// A hint marker that pulses for ever: its image fades in and out, one
// second each way, at an even pace.
class ButtonJumpFade : public Component {
 public:
  void Start() override;
};
