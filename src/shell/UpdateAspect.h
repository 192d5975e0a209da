#pragma once
#include "engine/Component.h"

// Re-fits the aspect-ratio fitter of its object when it starts, by
// switching it off and on: a freshly cloned layout fits the screen at once.
class UpdateAspect : public Component {
 public:
  void Start() override;
};
