#include "locations/Vigiriya.h"

void Vigiriya::Awake() {
  AddHandler("ClickLaundry", [this](const std::string&) { ClickLaundry(); });
  AddHandler("ClickShop", [this](const std::string&) { ClickShop(); });
  AddHandler("JumpVelgrad", [this](const std::string&) { JumpVelgrad(); });
}

void Vigiriya::Jump() {
  // Orlen meets Tarvik here on the way to the girl, once.
  if ((Step(Kep_5lvl_ТарвикСпасиДев, 0) && !Seen("ОрленаГражданский"))()) Say("ОрленаГражданский");
}

void Vigiriya::ClickLaundry() {
  FirstOf({
      {Has("ГрязныйПлащ") && Has("Порошок"),
       [] {
         // The laundry's own sign: written in Russian only.
         NoteText("Грязные вещи отстираны. Получен предмет: чистый плащ Орлены.");
         Take("ГрязныйПлащ");
         Give("ПлащОрлены");
         Take("Порошок");
       }},
      // Nothing to wash matters more than nothing to wash it with.
      {!Has("ГрязныйПлащ"), [] { Note("NoDirtyShmot"); }},
      {Always(), [] { Note("NoPowder"); }},
  });
}

void Vigiriya::ClickShop() { Go(Location::SuperMarket); }
void Vigiriya::JumpVelgrad() { Go(Location::Velgrad); }
