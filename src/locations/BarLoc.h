#pragma once
#include "locations/StoryScript.h"

// The street in front of the bar: only the door in.
class BarLoc : public StoryScript {
 public:
  void Awake() override;

  void ClickBar();
};
