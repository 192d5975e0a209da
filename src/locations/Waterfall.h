#pragma once
#include "locations/StoryScript.h"

// The waterfall: where the dark hero is met, and a place to fish.
class Waterfall : public StoryScript {
 public:
  void Awake() override;

  void Fishing();

 protected:
  void Jump() override;
};
