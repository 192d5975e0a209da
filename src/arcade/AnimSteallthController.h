#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class MeshRenderer;

// Fades a shape in and out of sight as an animation drives `Stealth`:
// 0 shows the material as made, 1 hides it entirely. Our renderer draws
// flat colours, so the cloak is the colour's opacity; the material's own
// opacity is read once and scaled each frame, never compounded.
class AnimSteallthController : public Component {
 public:
  float Stealth = 0.0f;

  void Awake() override;
  void Update() override;

 private:
  Ref<MeshRenderer> _material;
  float baseAlpha_ = 1.0f;
};
