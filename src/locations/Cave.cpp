#include "locations/Cave.h"

void Cave::Awake() {
  AddHandler("ClickCave", [this](const std::string&) { ClickCave(); });
  AddHandler("ClickAngiyar", [this](const std::string&) { ClickAngiyar(); });
  AddHandler("ClickSpider", [this](const std::string&) { ClickSpider(); });
}

void Cave::Start() {
  StoryScript::Start();
  ActiveBttn();
}

void Cave::Jump() { ActiveBttn(); }

void Cave::ActiveBttn() const {
  ShowObj("_caveBttn");
  // Voviz only ever hears that it is too dark down there.
  if (V()()) return;
  // The creature has been fed and has nothing more to give.
  if ((Done(ЛютыйГолод) || Step(ЛютыйГолод, 2))()) HideObj("_caveBttn");
  if (Step(КоролеваПауков, 0)()) ShowObj("_spiderBttn");
}

void Cave::ClickCave() {
  // Gone while the creature talks; the refresh after the talk decides again.
  HideObj("_caveBttn");
  FirstOf({
      {V(), [] { Note("NowWay"); }},
      {!Seen("Голод1"), [] { Say("Голод1", [] { Add(ЛютыйГолод); }); }},
      {Step(ЛютыйГолод, 0) && Has("Рыба"),
       [] {
         Say("Голод2ЕстьРыба", [] {
           Next(ЛютыйГолод);
           Take("Рыба");
           Stat(&Hero::StatResident, 0.1f);
         });
       }},
      {Step(ЛютыйГолод, 0), [] { Say("Голод2НетРыбы"); }},
      {Step(ЛютыйГолод, 1) && Has("Рак"),
       [] {
         Say("ЕстьРак", [] {
           Next(ЛютыйГолод);
           Give("КлючЗункоти");
           Take("Рак");
           Stat(&Hero::StatResident, 0.05f);
         });
       }},
      {Step(ЛютыйГолод, 1), [] { Say("НетРак"); }},
  });
}

void Cave::ClickAngiyar() { Go(Location::Kagiyar); }

void Cave::ClickSpider() {
  // A lost fight has no callback: the fight itself says which upgrade is missing.
  Fight(Паучиха, Bound<Cave>([](Cave& cave) {
          Note("KillSpider");
          Next(КоролеваПауков);
          cave.HideObj("_spiderBttn");
        }));
}
