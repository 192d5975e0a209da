#include "locations/Velgrad.h"

void Velgrad::Awake() {
  AddHandler("ClickHome", [this](const std::string&) { ClickHome(); });
  AddHandler("ClickShop", [this](const std::string&) { ClickShop(); });
  AddHandler("ClickVigiriya", [this](const std::string&) { ClickVigiriya(); });
}

void Velgrad::ClickHome() {
  FirstOf({
      // Vesk is still waiting: the hero is sent away before the lock matters.
      {Step(Kep_3lvl_DarkHero, 0), [] { Say("НУжноУйтиОтВеска"); }},
      // Orlen is at the supermarket and the door is locked.
      {Step(Kep_4lvl_ВирусШтаб, 2), [] { Note("CloseDoor"); }},
      {Always(), [] { Go(Location::HomeHallway); }},
  });
}

void Velgrad::ClickShop() {
  // The street is already shown, so this only refreshes it under the shop.
  Go(Location::Velgrad);
  Shop();
}

void Velgrad::ClickVigiriya() { Go(Location::Vigiriya); }
