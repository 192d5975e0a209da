/*
 * Runs the near end of the highway: a click on Tobas fades his button and picks a dialog by hero
 * and errand step. When that dialog closes, its callback starts the ride, either paid through
 * PayAndDrive or free. Both end in Drive, which puts up the picture and leaves the timed part to a
 * routine on the location manager. Jump restores the button on a later refresh.
 */
#include "locations/HighwayA.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "shell/FadeTime.h"

void HighwayA::Awake() {
  AddHandler("ClickTobas", [this](const std::string&) { ClickTobas(); });
  AddHandler("JumpEtale", [this](const std::string&) { JumpEtale(); });
}

void HighwayA::Start() {
  StoryScript::Start();
  // Tobas only talks to Tarvik in person; Voviz just gets the car.
  SetShown("_tobas", T()());
}

Image* HighwayA::ButtonImage() const {
  GameObject* button = Obj("_tobasBttn");
  return button ? button->GetComponent<Image>() : nullptr;
}

void HighwayA::FadeButton(float alpha) const {
  if (Image* image = ButtonImage()) UiTweens::Fade(*image, alpha, kDurationFade);
}

void HighwayA::Jump() {
  // The car fades out while Tobas talks; every refresh after a dialog brings it back.
  const Image* image = ButtonImage();
  if (image && image->color.a != 1.0f) FadeButton(1.0f);
}

void HighwayA::ClickTobas() {
  FadeButton(0.0f);
  const DelegateVoid pay = Bound<HighwayA>([](HighwayA& road) { road.PayAndDrive(); });
  const DelegateVoid freeRide = Bound<HighwayA>([](HighwayA& road) {
    road.TobasDrive();
    Stat(&Hero::StatResident, 0.1f);
  });
  // The first condition that holds wins, so the bare T() must stay last: higher up it would
  // swallow Tarvik's ride cases.
  FirstOf({
      {V(), [pay] { Say("ПереездВирус", pay); }},
      // The first ride is the errand itself: Tobas owes Tarvik that one.
      {T() && Step(Kep_7lvl_ТарвикТобас, 3), [freeRide] { Say("ПоехалиУже", freeRide); }},
      {T() && (Done(Kep_7lvl_ТарвикТобас) || Step(Kep_7lvl_ТарвикТобас, 4) || Step(Kep_7lvl_ТарвикТобас, 5) ||
               Step(Kep_7lvl_ТарвикТобас, 6)),
       [pay] { Say("ПереездТарвик", pay); }},
      {T(), [] { Say("ВалиДикарь"); }},
  });
}

// The purse is checked when the dialog closes, not on the click. Exactly 100 coins is enough and
// leaves 0; 99 gets the refusal and no ride.
void HighwayA::PayAndDrive() {
  const Hero* hero = ActiveHero();
  if (!hero || hero->Coins < kFare) {
    Say("УВасНедостаточноДенег");
    return;
  }
  TobasDrive();
  Coins(-kFare);
}

void HighwayA::JumpEtale() { Go(Location::Etale); }

void HighwayA::TobasDrive() { Drive(_tobasDrive, Location::HighwayB); }

void HighwayA::Drive(const std::string& picture, Location to) {
  Picture(picture);
  if (LocMngr* mngr = Show::Loc.get()) mngr->StartCoroutine(DriveRoutine(*mngr, to));
}

// Static, with the target taken by value, so nothing after Go reads the destroyed road.
Routine HighwayA::DriveRoutine(LocMngr& /*mngr: the routine's owner*/, Location to) {
  if (Interface::AllHide) Interface::AllHide();
  co_await Wait(kDriveSeconds);
  Go(to);
  co_await Wait(kDurationFade);
  if (Interface::AllShow) Interface::AllShow();
}
