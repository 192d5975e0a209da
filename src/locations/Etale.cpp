#include "locations/Etale.h"

#include "locations/LocMngr.h"
#include "shell/FadeTime.h"

void Etale::Awake() {
  AddHandler("ClickHouse", [this](const std::string&) { ClickHouse(); });
  AddHandler("ClickHighway", [this](const std::string&) { ClickHighway(); });
}

void Etale::Start() {
  StoryScript::Start();
  HouseDel = Bound<Etale>([](Etale& town) { town.HouseVoid(); });
}

void Etale::ClickHouse() {
  FirstOf({
      // The flight's success leads into the meeting (the slider game calls HouseDel).
      {Step(Kep_4lvl_ВирусШтаб, 1), [] { Say("ПолетНаЗдание", [] { Slider("Здание", 3); }); }},
      {Always(), [] { Note("BuildingHeroClose"); }},
  });
}

void Etale::ClickHighway() { Go(Location::HighwayA); }

void Etale::HouseVoid() { StartCoroutine(Headquarters()); }

Routine Etale::Headquarters() {
  Picture(_headquarters);
  // The picture comes up behind the fade; the meeting starts as it does.
  co_await Wait(kDurationFade);
  Say("СобраниеВШтабе", [] {
    // Removed only now, so the meeting is seen for as long as it is read.
    if (LocMngr::RemoveLoc) LocMngr::RemoveLoc();
    Say("Фанатки", [] {
      Stat(&Hero::StatOrlen, -0.08f);
      Stat(&Hero::StatResident, -0.23f);
      Stat(&Hero::StatAgress, 0.1f);
      Next(Kep_4lvl_ВирусШтаб);
    });
  });
}
