#include "locations/Supermarket.h"

#include "engine/Debug.h"

void Supermarket::Awake() {
  AddHandler("ClickJuice", [this](const std::string&) { ClickJuice(); });
  AddHandler("ClickGrocery", [this](const std::string&) { ClickGrocery(); });
  AddHandler("Exit", [this](const std::string&) { Exit(); });
}

void Supermarket::Start() {
  StoryScript::Start();
  ApplyShelves();
  const bool juiceStep = Step(Kep_4lvl_ВирусШтаб, 3)();
  Debug::Log(std::string("MissionManager.CrntStep(Mission.Kep_4lvl_ВирусШтаб,3 = ") + (juiceStep ? "True" : "False"));
  if ((Step(Kep_4lvl_ВирусШтаб, 2) && !Seen("ДостатьСок"))()) {
    Ask(
        "ДостатьСок",
        [] {
          Slider("Сок", 1);
          SetStep(Kep_4lvl_ВирусШтаб, 3);
        },
        // Refused, the juice is still the errand: the shelf is offered at once.
        [shelves = Bound<Supermarket>([](Supermarket& shop) { shop.ApplyShelves(); })] {
          SetStep(Kep_4lvl_ВирусШтаб, 3);
          shelves();
        });
  }
}

void Supermarket::Jump() { ApplyShelves(); }

void Supermarket::ApplyShelves() const {
  const bool juice = Step(Kep_4lvl_ВирусШтаб, 3)();
  SetShown("_bttnJuice", juice);
  SetShown("_bttnGrocery", !juice);
}

void Supermarket::ClickJuice() {
  // The game's success plays "СокДостал" and moves the errand to its next step.
  Slider("Сок", 1);
}

void Supermarket::ClickGrocery() {
  // The place is refreshed under the shop, as the street does.
  Go(Location::SuperMarket);
  Shop();
}

void Supermarket::Exit() { Go(Location::Vigiriya); }
