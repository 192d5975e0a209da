#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"

// Scales its object by the screen factor once, when it starts. The depth
// scale becomes 0: these are flat interface pieces.
class AdaptiveScale : public Component {
 public:
  // A rect's scale lives on its object's transform.
  static void StartStatic(Transform& rect);

  void Start() override;

 private:
  Transform* _rectTransform = nullptr;  // our own object's, which outlives us
};
