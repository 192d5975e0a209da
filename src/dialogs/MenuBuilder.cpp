/*
 * Turns a click on a choice into the dialog's next step: report the choice, clear the menu, play
 * on.
 */
#include "dialogs/MenuBuilder.h"

#include "dialogs/DialogTablo.h"

void MenuBuilder::Awake() {
  if (!_button) _button = gameObject().GetComponent<Button>();
  if (!_button) return;
  Ref<MenuBuilder> self = this;
  _button->onClick->Add([self] {
    if (self) self->ButtonClick();
  });
}

void MenuBuilder::ButtonClick() {
  Ref<DialogTablo> box = dt;  // DestroyMenu takes this button too
  if (!box) return;
  const std::int32_t jump = JumpNext;
  box->TakeChoice(*this);
  // TakeChoice may have ended the box; then menu and jump are left alone.
  if (!box || box->closing()) return;
  box->DestroyMenu();
  box->JumpIndex = jump;
  box->NextPhrase();
}
