#pragma once
#include "locations/StoryScript.h"

// The street: the home's door, the shop and the way to Vigiriya.
class Velgrad : public StoryScript {
 public:
  void Awake() override;

  void ClickHome();
  void ClickShop();
  void ClickVigiriya();
};
