#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"

// A "42%" label for a bar: bind the bar's change event to UpdateProgress.
// It carries no bar of its own, so any bar can feed it.
class SliderValuePassModern : public Component {
 public:
  Ref<Label> progress;  // the label on our object, taken when created

  void Awake() override;
  void UpdateProgress(float value);

  // What the label shows for `value` (0..1): the whole percent, a half
  // going to the even neighbour (12.5 shows 12, 37.5 shows 38).
  static std::string Percent(float value);
};
