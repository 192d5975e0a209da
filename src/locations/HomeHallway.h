#pragma once
#include "locations/StoryScript.h"

// The home's hallway: the doors to the rooms and the street, and the
// computer whose monitor Voviz repairs.
class HomeHallway : public StoryScript {
 public:
  void Awake() override;

  void JumpBedroom();
  void JumpKitchen();
  void Exit();
  void ClickComputer();
};
