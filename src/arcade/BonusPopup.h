#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class CanvasGroup;
class Label;

// The "+10" that floats up from the points counter and fades out when a
// shot's companion sphere earns the bonus.
class BonusPopup : public Component {
 public:
  static constexpr float kSeconds = 2.0f;
  static constexpr float kRise = 200.0f;  // reference units, times the screen factor

  Ref<Label> Cound;
  Ref<Label> _text;
  Ref<CanvasGroup> _fade;

  void Start() override;
};
