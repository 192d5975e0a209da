#include "locations/Dump.h"

#include "state/SS.h"

void Dump::Awake() {
  AddHandler("ClickDump", [this](const std::string&) { ClickDump(); });
  AddHandler("ClickDon", [this](const std::string&) { ClickDon(); });
}

void Dump::Start() {
  StoryScript::Start();
  ApplyBandit();
}

void Dump::Jump() { ApplyBandit(); }

void Dump::ApplyBandit() const {
  // Don only owes Tarvik, so Voviz never meets him.
  const bool donActive = SS::sv && SS::sv->DonActive;
  SetShown("_don", donActive && T()());
  // The heap is searched once, for the compass.
  if ((T() && (Done(КомпасПирата) || Has("Компас")))()) HideObj("_dump");
}

void Dump::ClickDump() {
  // The game's success hands out the compass and the capacitor.
  Say("ОбыскатьМусор", [] { Slider("Бачок", 1); });
}

void Dump::ClickDon() {
  Say("БандитБлагодарит", [] {
    RewardCoins(600, [] { Coins(600); });
    RewardExp(25, [] {
      if (SS::sv) SS::sv->DonActive = false;
      Exp(25);
    });
  });
}
