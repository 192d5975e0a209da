/*
 * Passes the title menu's choices to the live MenuHost, doing nothing when there is none; Settings
 * goes through ComfortActions instead.
 */
#include "comforts/TitleMenu.h"

#include "comforts/MenuHost.h"
#include "engine/GameObject.h"
#include "platform/Platform.h"
#include "shell/ComfortActions.h"
#include "shell/LaungeSystem.h"

bool TitleMenu::HasGameToContinue() { return Platform::storage().Exists(Platform::storage().DataDir() / "Save.json"); }

// The saved scene already lies under the menu, so closing the menu is enough.
void TitleMenu::Continue() {
  if (MenuHost* host = MenuHost::Live.get()) host->Close(gameObject());
}

void TitleMenu::NewGame() {
  MenuHost* host = MenuHost::Live.get();
  if (!host) return;
  if (!HasGameToContinue()) {
    host->NewGame();
    return;
  }
  // The host is looked up again when the answer comes, as it may be gone by then.
  host->Confirm(LaungeSystem::Word("NewGameConfirm"), [] {
    if (MenuHost* live = MenuHost::Live.get()) live->NewGame();
  });
}

void TitleMenu::Load() {
  if (MenuHost* host = MenuHost::Live.get()) host->OpenSlots(false);
}

void TitleMenu::Settings() { ComfortActions::Run("settings"); }

void TitleMenu::Quit() {
  if (MenuHost* host = MenuHost::Live.get()) host->Quit();
}
