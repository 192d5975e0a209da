#include "locations/Shinava.h"

#include "state/SS.h"

void Shinava::Awake() {
  AddHandler("ClickHome", [this](const std::string&) { ClickHome(); });
}

void Shinava::Start() {
  StoryScript::Start();
  ActiveStrell();
}

void Shinava::Jump() { ActiveStrell(); }

void Shinava::ActiveStrell() const {
  SetShown("_strell", (T() && !Done(ПроверкаНовобранца))());
  // While Tarvik is away asking the barman, Strell is not waiting outside.
  if (Step(ПроверкаНовобранца, 2)()) HideObj("_strell");
}

void Shinava::ClickHome() {
  FirstOf({
      {!Seen("ПроверкаНовобранца"), [] { Say("ПроверкаНовобранца", [] { Add(ПроверкаНовобранца); }); }},
      // The task stands until Zarvox's head is brought.
      {Step(ПроверкаНовобранца, 0), [] { Say("ВопросЗарвокс"); }},
      {Step(ПроверкаНовобранца, 1),
       [] {
         Say("ЗарвоксУбит", [] {
           Next(ПроверкаНовобранца);
           Take("ЗарвоксГолова");
         });
       }},
      // The answer decides whether Don is let go: only then does he wait at the dump.
      {Step(ПроверкаНовобранца, 3),
       [] {
         Ask(
             "УзналОВернак",
             [] {
               RewardCoins(600, [] {
                 if (SS::sv) SS::sv->DonActive = false;
                 Coins(600);
                 Stat(&Hero::StatResident, 0.15f);
                 Complete(ПроверкаНовобранца);
               });
               RewardExp(40, [] { Exp(40); });
             },
             [] {
               RewardCoins(400, [] {
                 Coins(400);
                 if (SS::sv) SS::sv->DonActive = true;
                 Stat(&Hero::StatResident, 0.08f);
                 Complete(ПроверкаНовобранца);
               });
               RewardExp(25, [] { Exp(25); });
             });
       }},
  });
}
