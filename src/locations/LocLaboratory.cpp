/*
 * Plays the laboratory's part of the story. Start sets up the T360 clone and the Drobek button,
 * Click picks the talk that fits the hero and the quest step, and Jump turns talks already seen
 * into quest progress and rewards. LostIdentity ties them together: the step Jump moves it to
 * decides what Click offers next.
 */
#include "locations/LocLaboratory.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/Finish.h"
#include "locations/StoryPrefabs.h"
#include "locations/T360Click.h"
#include "state/SS.h"

namespace {

StoryScript::Cond ActiveInterface() {
  return {[] { return SS::sv && SS::sv->ActiveInterface; }};
}

}  // namespace

void LocLaboratory::Awake() {
  AddHandler("Click", [this](const std::string&) { Click(); });
  AddHandler("T360Click", [this](const std::string&) { T360Click(); });
  _prefabT360 = StoryPrefabs::T360();
  gameObject().AddComponent<Finish>();
}

void LocLaboratory::Start() {
  StoryScript::Start();
  if ((Done(LostIdentity) || Step(LostIdentity, 2))()) {
    GameObject* camera = scene().Find("Main Camera");
    _T360 = scene().Instantiate(_prefabT360, camera);
    ShowObj("_shadowT360");
  }
  if (T()()) ShowObj("_bttnDrobek");
  // Runs last so that it wins: with ActiveInterface off the button ends hidden, even for Tarvik.
  if (!ActiveInterface()()) HideObj("_bttnDrobek");
}

// The clone hangs under the camera, not under this layout, so a swap of the layout would leave it
// on screen; it has to be destroyed here.
void LocLaboratory::OnDestroy() {
  StoryScript::OnDestroy();
  if (_T360) scene().Destroy(_T360.get());
  _T360 = nullptr;
}

void LocLaboratory::Jump() {
  // Completing the quest makes the !Done part fail from then on, so the rewards are paid once.
  if ((Seen("ПрезинтацияТ360") && !Done(LostIdentity))()) {
    Stat(&Hero::StatOrlen, -0.35f);
    Complete(LostIdentity);
    RewardWord("NewBlock");
    RewardExp(80, [] { Exp(80); });
    Add(Kepler_2lvl);
  }
  if (Done(LostIdentity)()) {
    HideObj("_bttnDrobek");
    ShowObj("_buttonT360");
    if ((T() && ActiveInterface())()) ShowObj("_bttnDrobek");
  } else {
    ShowObj("_bttnDrobek");
  }
  if ((Seen("drobekVovizOrlen1") && Step(LostIdentity, 0))()) {
    Stat(&Hero::StatOrlen, -0.3f);
    Stat(&Hero::StatResident, -0.1f);
    Next(LostIdentity);
  }
}

void LocLaboratory::Click() {
  FirstOf({
      {V() && !Seen("drobekVovizOrlen1"), [] { Say("drobekVovizOrlen1"); }},
      {V() && Step(LostIdentity, 1), [] { Say("ЕщёНеГотовДробек"); }},
      {V() && Step(LostIdentity, 2), [] { Say("ПрезинтацияТ360"); }},
      {T() && Step(КомпасПирата, 0), [] { Say("ПоказатьКомпас", [] { Next(КомпасПирата); }); }},
      {T(), [] { Say("НекогдаХалвекс"); }},
  });
}

void LocLaboratory::T360Click() {
  if (!_T360) return;
  if (auto* robot = _T360->GetComponent<::T360Click>()) robot->Click();
}
