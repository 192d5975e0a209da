/*
 * Switches the button between its available look and a countdown, both following the saved
 * SecondsReward. A click that gets an advert pays through the linked pile, sets the cool-down and
 * starts the counter; Update only reads the seconds left.
 */
#include "economy/AdsButton.h"

#include "dialogs/Dialog.h"
#include "economy/BuyGold.h"
#include "economy/CondatorSeconds.h"
#include "economy/EdMob.h"
#include "engine/GameObject.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

void AdsButton::Awake() {
  _button = gameObject().GetComponent<Button>();
  _image = gameObject().GetComponent<Image>();
  const bool available = SS::sv->SecondsReward <= 0;
  SetAvailable(available);
  if (_text && available) _text->text = LaungeSystem::Word("Забрать");
}

void AdsButton::SetAvailable(bool available) {
  if (_button) _button->interactable = available;
  if (_image) _image->sprite = available ? _yellow : _gray;
  if (_text) _text->color = available ? _redText : _grayText;
}

void AdsButton::Update() {
  const int seconds = SS::sv->SecondsReward;
  if (seconds > 0) {
    if (_text) _text->text = std::to_string(seconds);
    return;
  }
  // The interactable flag remembers the last look, so the switch back runs once when the countdown
  // ends, not in each frame.
  if (_button && !_button->interactable) {
    SetAvailable(true);
    if (_text) _text->text = LaungeSystem::Word("Забрать");
  }
}

void AdsButton::Click() {
  if (!EdMob::ShowAdsFull()) {
    if (Dialog::Notification) Dialog::Notification(LaungeSystem::Word("НуженИнтернет"));
    return;
  }
  if (_buyGold) _buyGold->Ads();
  SS::sv->SecondsReward = kCoolDown;
  SetAvailable(false);
  if (CondatorSeconds::Static) CondatorSeconds::Static->StartCountdown();
}
