#include "locations/Zedorarar.h"

#include "state/SS.h"

void Zedorarar::Awake() {
  AddHandler("ClickHome", [this](const std::string&) { ClickHome(); });
  AddHandler("ClickHighway", [this](const std::string&) { ClickHighway(); });
}

void Zedorarar::Jump() {
  HideObj("_home");
  if (Step(Kep_7lvl_ТарвикТобас, 4)()) {
    Say("КиньКамушкомВОкно", [] {
      Next(Kep_7lvl_ТарвикТобас);
      // Tarvik's own record gains it, whoever is played. After a load the
      // active record and his slot are two records, and the next switch
      // copies the active one over the slot: while he is played, a gain
      // written to the slot would be lost there.
      if (SS::sv) {
        auto& record = T()() ? SS::sv->Player : SS::sv->Tarvik;
        if (record) record->StatOrlen += 0.1f;
      }
    });
    return;
  }
  if (Step(Kep_7lvl_ТарвикТобас, 5)()) ShowObj("_home");
}

// The pebble's success gives the katana and moves the errand on (the slider game's outcome).
void Zedorarar::ClickHome() { Slider("Камушек", 4); }

void Zedorarar::ClickHighway() { Go(Location::HighwayB); }
