#include "comforts/ConfirmBox.h"

#include "comforts/MenuHost.h"

void ConfirmBox::Ask(const std::string& question, DelegateVoid yes) {
  if (_question) _question->text = question;
  OnYes = std::move(yes);
}

void ConfirmBox::Yes() {
  // Taken before the box goes: closing it must not lose the act.
  DelegateVoid act = std::move(OnYes);
  OnYes = nullptr;
  if (MenuHost* host = MenuHost::Live.get()) host->Close(gameObject());
  if (act) act();
}

void ConfirmBox::No() {
  OnYes = nullptr;
  if (MenuHost* host = MenuHost::Live.get()) host->Close(gameObject());
}
