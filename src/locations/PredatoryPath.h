#pragma once
#include "locations/StoryScript.h"

// The predators' path: the abandoned house where the Zunkoti key opens the
// flower's den, the samurai's locked home, and the daughter in danger that
// Tarvik meets here on his fifth errand.
class PredatoryPath : public StoryScript {
 public:
  void Awake() override;

  void ClickHouse();
  void ClickHome();

 protected:
  void Jump() override;

 private:
  static void MantisWon();
  static void FlowerWon();
};
