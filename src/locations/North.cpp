/*
 * Answers the two taps of the north's layout: the rock plays a line and then opens a slider, the
 * castle takes the katana and records the throw in the save's BitaTarvik.
 */
#include "locations/North.h"

#include "state/SS.h"

void North::Awake() {
  AddHandler("ClickRock", [this](const std::string&) { ClickRock(); });
  AddHandler("ClickCastle", [this](const std::string&) { ClickCastle(); });
}

void North::ClickRock() {
  Say("ДобытьКремний", [] { Slider("Кремний", 3); });
}

namespace {

// Without a save the blade counts as not thrown.
bool BladeThrown() { return SS::sv && SS::sv->BitaTarvik; }

}  // namespace

void North::ClickCastle() {
  FirstOf({
      {V() || StoryScript::Cond{BladeThrown}, [] { Note("GateClosed"); }},
      {Always(),
       [] {
         // The dialog is played even without a katana: the check comes when it closes.
         Say("КинутьКлинок", [] {
           if (!Has("Катана")()) {
             Note("NotKatana");
             return;
           }
           if (SS::sv) SS::sv->BitaTarvik = true;
           Take("Катана");
           Say("КинулКлинок");
           Stat(&Hero::StatResident, 0.2f);
           Stat(&Hero::StatOrlen, 0.2f);
         });
       }},
  });
}
