#include "locations/Bar.h"

void Bar::Awake() {
  AddHandler("ClickBarman", [this](const std::string&) { ClickBarman(); });
  AddHandler("ClickExit", [this](const std::string&) { ClickExit(); });
}

void Bar::Start() {
  StoryScript::Start();
  ApplyBarman();
}

void Bar::Jump() { ApplyBarman(); }

void Bar::ApplyBarman() const {
  // Tarvik has no business with the barman until he comes asking about
  // Vernak; Voviz finds him as the room has him.
  if (Step(ПроверкаНовобранца, 2)()) {
    ShowObj("_barman");
  } else if (T()()) {
    HideObj("_barman");
  }
}

void Bar::ClickBarman() {
  // Talking to the barman is what signs Voviz up; the manager ignores a
  // second sign-up, so the ladder's step below is never reset.
  if (V()()) Add(КулычныеБои);
  // Steps 0 and 1 are the same first fight: 1 only records that the
  // introduction has been heard.
  const Cond firstFight = Step(КулычныеБои, 0) || Step(КулычныеБои, 1);
  FirstOf({
      {V() && firstFight && !Seen("КулачныеБоиНачало"),
       [] {
         Say("КулачныеБоиНачало", [] {
           SetStep(КулычныеБои, 1);
           Go(Location::BarFight);
         });
       }},
      {V() && firstFight, [] { Say("КулачныйБой1", [] { Go(Location::BarFight); }); }},
      {V() && Step(КулычныеБои, 2), [] { Say("КулачныйБой2", [] { Go(Location::BarFight); }); }},
      {V() && Step(КулычныеБои, 3), [] { Say("КулачныйБой3", [] { Go(Location::BarFight); }); }},
      {V() && Step(КулычныеБои, 4), [] { Say("КулачныйБой4", [] { Go(Location::BarFight); }); }},
      // He is only shown to Tarvik at the step that asks about Vernak.
      {T(), [] { Say("ВернакУзнать", [] { Next(ПроверкаНовобранца); }); }},
  });
}

void Bar::ClickExit() { Go(Location::BarLoc); }
