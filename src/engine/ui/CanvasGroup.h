#pragma once
#include "engine/Component.h"

// Fades and locks a whole subtree: alpha multiplies everything below,
// interactable=false turns its buttons off, blocksRaycasts=false lets taps
// fall through to what is underneath.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
