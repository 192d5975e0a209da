#include "locations/Kagiyar.h"

void Kagiyar::Awake() {
  AddHandler("ClickHome", [this](const std::string&) { ClickHome(); });
  AddHandler("JumpExit", [this](const std::string&) { JumpExit(); });
}

void Kagiyar::Start() {
  StoryScript::Start();
  ActiveHome();
}

void Kagiyar::Jump() { ActiveHome(); }

void Kagiyar::ActiveHome() const {
  // The ruler receives Tarvik to give the errand and to pay for it; while
  // the spider lives he has nothing to say.
  SetShown("_home", (T() && !Done(КоролеваПауков) && !Step(КоролеваПауков, 0))());
}

void Kagiyar::ClickHome() {
  FirstOf({
      {!Seen("КоролеваПауковНачало"), [] { Say("КоролеваПауковНачало", [] { Add(КоролеваПауков); }); }},
      {Step(КоролеваПауков, 1),
       [] {
         Say("КоролеваПауковУбита", [] {
           RewardCoins(1000, [] {
             Coins(1000);
             Stat(&Hero::StatResident, 0.2f);
             Complete(КоролеваПауков);
           });
           RewardExp(30, [] { Exp(30); });
         });
       }},
  });
}

void Kagiyar::JumpExit() { Go(Location::Cave); }
