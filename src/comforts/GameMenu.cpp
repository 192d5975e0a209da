/*
 * Passes each button of the in-game menu on to the live MenuHost or to a named comfort action;
 * without a live host, the host's part is skipped.
 */
#include "comforts/GameMenu.h"

#include "comforts/MenuHost.h"
#include "engine/GameObject.h"
#include "shell/ComfortActions.h"

void GameMenu::CloseSelf() {
  if (MenuHost* host = MenuHost::Live.get()) host->Close(gameObject());
}

void GameMenu::Resume() { CloseSelf(); }

// True opens the slots for saving, false in Load for loading. Neither closes this menu first.
void GameMenu::Save() {
  if (MenuHost* host = MenuHost::Live.get()) host->OpenSlots(true);
}

void GameMenu::Load() {
  if (MenuHost* host = MenuHost::Live.get()) host->OpenSlots(false);
}

void GameMenu::History() {
  CloseSelf();
  ComfortActions::Run("history");
}

void GameMenu::Settings() {
  CloseSelf();
  ComfortActions::Run("settings");
}

void GameMenu::Title() {
  if (MenuHost* host = MenuHost::Live.get()) host->ToTitle();
}

void GameMenu::Quit() {
  if (MenuHost* host = MenuHost::Live.get()) host->Quit();
}
