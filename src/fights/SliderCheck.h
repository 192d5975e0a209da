#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// The mark a tap leaves on the slider's bar: it blinks in the hit or miss
// colour for 1.4 s where the arrow was, then goes away.
class SliderCheck : public Component {
 public:
  bool Hit = false;  // set by the game right after making the mark
  Ref<Image> _img;
  Color _colorFalse{1.0f, 0.2f, 0.2f, 1.0f};
  Color _colorTrue{0.2f, 1.0f, 0.3f, 1.0f};

  static constexpr float kPass = 0.2f;
  static constexpr int kPasses = 7;  // odd: the blinking ends on the colour

  // Start, not Awake: the game sets Hit after the mark is made.
  void Start() override;
};
