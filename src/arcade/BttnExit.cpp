/*
 * Ties the exit button to the menu's hero choice and tints it when a new character is flagged.
 */
#include "arcade/BttnExit.h"

#include "arcade/MenuBall.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "state/ST.h"

void BttnExit::Create() {
  // Without the flag the image keeps the colour it has.
  if (!ST::sv->NewCharacter) return;
  if (auto* image = gameObject().GetComponent<Image>()) UiTweens::Color(*image, _yellow, kHighlightSeconds);
}

void BttnExit::Click() {
  if (auto* menu = scene().FindObjectOfType<MenuBall>()) menu->BuilChoice();
}
