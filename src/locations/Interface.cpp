/*
 * Hides, shows and locks the display around dialogs and fights. Awake binds four static delegates
 * to this instance and looks up two canvas groups: the root's, for the whole display, and the
 * second child's, for the buttons alone. Both hide paths lock the buttons before fading and switch
 * something off when the fade ends; the show paths undo that and fade back in. What may appear at
 * all is read from the saved record.
 */
#include "locations/Interface.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "shell/FadeTime.h"
#include "state/SS.h"

namespace {

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

void SetShown(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

template <typename T>
void SetShown(const Ref<T>& component, bool on) {
  if (component) component->gameObject().SetActive(on);
}

// A fade replaces the one still running: a hide followed at once by a show
// must not let the hide's end switch the display off afterwards.
Tween Refade(CanvasGroup& group, float alpha) {
  Tweens::Kill(Ref<Object>(&group));
  return UiTweens::GroupFade(group, alpha, kDurationFade);
}

}  // namespace

void Interface::Awake() {
  // The statics outlive the scene: through a handle, a call after it is gone does nothing.
  Ref<Interface> self = this;
  AllHide = [self] {
    if (self) self->allHide();
  };
  AllShow = [self] {
    if (self) self->allShow();
  };
  ButtonHide = [self] {
    if (self) self->buttonHide();
  };
  ButtonShow = [self] {
    if (self) self->buttonShow();
  };
  _nameLocStatic = _nameLoc ? Ref<GameObject>(&_nameLoc->gameObject()) : Ref<GameObject>();
  _iconPlayerStatic = _iconPlayer;
  _allGroup = gameObject().GetComponent<CanvasGroup>();
  // With fewer than two children there is no button group; buttonHide then still locks the buttons
  // but fades nothing.
  _buttonGroup = gameObject().childCount() > 1 ? gameObject().GetChild(1)->GetComponent<CanvasGroup>() : nullptr;
}

void Interface::Start() { StartInterface(); }

void Interface::StartInterface() {
  const bool unlocked = SS::sv->ActiveInterface;
  SetShown(_mission, unlocked);
  SetShown(_map, unlocked);
  SetShown(_inventory, unlocked);
  SetShown(_iconPlayer, SS::sv->ActiveIconPlayer);
  SetShown(_nofifiMission, SS::sv->NofifyMission);
}

void Interface::SetMainButtons(bool interactable) {
  SetInteractable(_mission, interactable);
  SetInteractable(_map, interactable);
  SetInteractable(_inventory, interactable);
}

// Locked before the fade starts, so a tap on a half-faded button does nothing. The object is
// switched off only at the end, or the fade would not be seen.
void Interface::allHide() {
  SetMainButtons(false);
  if (!_allGroup) return;
  Ref<GameObject> self = &gameObject();
  Refade(*_allGroup, 0.0f).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void Interface::allShow() {
  // Comes before the fade, because a finished hide has left the whole object inactive. If the hide
  // was cut short, the object is still active and this changes nothing.
  gameObject().SetActive(true);
  SetShown(_iconPlayer, SS::sv->ActiveIconPlayer);
  SetMainButtons(true);
  if (_allGroup) Refade(*_allGroup, 1.0f);
}

void Interface::buttonHide() {
  SetInteractable(_buttonLvlUp, false);
  SetShown(_repairAds, false);
  SetMainButtons(false);
  SetInteractable(_nameLoc, false);
  if (!_buttonGroup) return;
  // The callback holds its own handle to the button and does not need this component when the fade
  // ends.
  Ref<Button> inventory = _inventory;
  Refade(*_buttonGroup, 0.0f).OnComplete([inventory] { SetShown(inventory, false); });
}

void Interface::buttonShow() {
  SetInteractable(_buttonLvlUp, true);
  // Before the story unlocks the display only the level-up button comes back.
  if (!SS::sv->ActiveInterface) return;
  SetShown(_repairAds, true);
  SetInteractable(_mission, true);
  SetInteractable(_map, true);
  SetInteractable(_nameLoc, true);
  // Making the button interactable is not enough here: the end of buttonHide switched its object
  // off.
  SetShown(_inventory, true);
  SetInteractable(_inventory, true);
  if (_buttonGroup) Refade(*_buttonGroup, 1.0f);
}

// Switches the label back on if NameLocOff had hidden it. The text sits in the first child;
// without one the label is shown and no text is set.
void Interface::NameLoc(const std::string& name) {
  GameObject* label = _nameLocStatic.get();
  if (!label) return;
  if (!label->activeSelf()) label->SetActive(true);
  if (label->childCount() == 0) return;
  if (Label* text = label->GetChild(0)->GetComponent<Label>()) text->text = name;
}

void Interface::NameLocOff() {
  if (_nameLocStatic) _nameLocStatic->SetActive(false);
}
