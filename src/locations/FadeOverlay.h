#pragma once
#include "engine/Component.h"

class CanvasGroup;

// The black screen of a jump: darkens to opaque in the half second before
// the layouts are swapped, clears in the half second after, and removes
// itself. Taps are blocked while it is there, so nothing of the old layout
// can be pressed during the swap.
class FadeOverlay : public Component {
 public:
  static constexpr float kIn = 0.5f;
  static constexpr float kOut = 0.5f;

  void Awake() override;

 private:
  Routine Live();
  CanvasGroup* group_ = nullptr;
};
