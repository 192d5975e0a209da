/*
 * Switches a button between pressable and held back; enabling accepts presses at once, while the
 * look fades in afterwards.
 */
#include "arcade/NextButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void NextButton::Enable() {
  if (_button) _button->interactable = true;
  if (_canvasGroup) UiTweens::GroupFade(*_canvasGroup, 1.0f, kEnableFade);
}

void NextButton::Disable() {
  if (_button) _button->interactable = false;
  if (_canvasGroup) _canvasGroup->alpha = kDisabledAlpha;
}
