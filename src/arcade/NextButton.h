#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class Button;
class CanvasGroup;

// The Next button of a won level: held back while a Kepler rise plays.
class NextButton : public Component {
 public:
  static constexpr float kEnableFade = 0.3f;
  static constexpr float kDisabledAlpha = 0.5f;

  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;

  void Enable();
  void Disable();
};
