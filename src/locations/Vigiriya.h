#pragma once
#include "locations/StoryScript.h"

// The district with the laundry, the way into the supermarket and back to the street.
class Vigiriya : public StoryScript {
 public:
  void Awake() override;

  void ClickLaundry();
  void ClickShop();
  void JumpVelgrad();

 protected:
  void Jump() override;
};
