#pragma once
#include "locations/StoryScript.h"

// The ring: on arrival the fight of the ladder's step starts by itself.
// Its win pays and moves the ladder on, its loss explains what is missing;
// either way the player goes back to the bar. The ring has no way out of
// its own besides the map.
class BarFight : public StoryScript {
 protected:
  void Jump() override;

 private:
  static void Ladder();
  static void Lost();
};
