#include "locations/HomeHallway.h"

void HomeHallway::Awake() {
  AddHandler("JumpBedroom", [this](const std::string&) { JumpBedroom(); });
  AddHandler("JumpKitchen", [this](const std::string&) { JumpKitchen(); });
  AddHandler("Exit", [this](const std::string&) { Exit(); });
  AddHandler("ClickComputer", [this](const std::string&) { ClickComputer(); });
}

void HomeHallway::JumpBedroom() { Go(Location::HomeBedroom); }
void HomeHallway::JumpKitchen() { Go(Location::HomeKitchen); }
void HomeHallway::Exit() { Go(Location::Velgrad); }

void HomeHallway::ClickComputer() {
  // Steps 0 to 2 are the broken monitor; anything else is the computer at rest.
  const Cond repairing =
      Step(Kep_6lvl_ВирусПриставка, 0) || Step(Kep_6lvl_ВирусПриставка, 1) || Step(Kep_6lvl_ВирусПриставка, 2);
  FirstOf({
      {!repairing && V() && !Added(КулычныеБои), [] { Say("КомпьютерВирус1", [] { Add(КулычныеБои); }); }},
      {!repairing && V(), [] { Say("НовогоНичегоНет"); }},
      {!repairing && T() && !Seen("КомпьютерТарвик1"), [] { Say("КомпьютерТарвик1"); }},
      {!repairing && T(), [] { Say("НовогоНичегоНет"); }},
      // With every part at hand the repair itself; its success is the slider game's.
      {repairing && Has("Кремний") && Has("Текстолит") && Has("Конденсатор", 3), [] { Slider("Текстолит", 3); }},
      {Step(Kep_6lvl_ВирусПриставка, 0), [] { Note("ScreenNoPower"); }},
      {repairing, [] { Note("RepairMonitor", [] { SetStep(Kep_6lvl_ВирусПриставка, 2); }); }},
  });
}
