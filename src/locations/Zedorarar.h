#pragma once
#include "locations/StoryScript.h"

// The neighbouring town, where Tarvik throws a pebble at a window.
class Zedorarar : public StoryScript {
 public:
  void Awake() override;

  void ClickHome();
  void ClickHighway();

 protected:
  void Jump() override;
};
