#include "locations/Waterfall.h"

void Waterfall::Awake() {
  AddHandler("Fishing", [this](const std::string&) { Fishing(); });
}

void Waterfall::Jump() {
  // Getting here is the step itself.
  if (Step(Kep_3lvl_DarkHero, 0)()) Next(Kep_3lvl_DarkHero);
}

void Waterfall::Fishing() {
  // The panel factory refuses the game without a fishing rod.
  Slider("Рыба", 1);
}
