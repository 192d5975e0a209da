#pragma once
#include "locations/StoryScript.h"

// The north: the rock where silicon is mined, and the castle's gate where
// Tarvik can throw away his katana.
class North : public StoryScript {
 public:
  void Awake() override;

  void ClickRock();
  void ClickCastle();
};
