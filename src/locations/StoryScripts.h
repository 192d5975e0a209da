#pragma once
#include "state/Location.h"

class GameObject;
class LocationScript;

// The story's own script of every location, by place. Kept as one table so
// that the scripts are linked into every program that builds a layout and
// a newcomer finds them all in one list.
class StoryScripts {
 public:
  // Adds the place's script to `root`; null for a place without one.
  static LocationScript* Create(Location loc, GameObject& root);
};
