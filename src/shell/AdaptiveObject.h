#pragma once
#include "engine/Component.h"
#include "engine/RectTransform.h"

// Grows (or shrinks) its rect's size by the screen factor once, when it
// starts, so panels authored for a 720-pixel short side keep their
// proportion of the real screen.
class AdaptiveObject : public Component {
 public:
  // The shorter screen side in pixels over 720.
  static float Delta();
  // Does to `rect` what the component does to its own rect.
  static void StartStatic(RectTransform& rect);

  void Start() override;

 private:
  RectTransform* _rectTransform = nullptr;  // our own object's, which outlives us
};
