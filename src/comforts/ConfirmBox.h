#pragma once
#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"

// A question over the menus ("Overwrite this save?") with Yes and No.
// Only Yes runs the act; No, Escape and the dim around it leave it undone.
class ConfirmBox : public Component {
 public:
  // --- configured by the template ---
  Ref<Label> _question;

  DelegateVoid OnYes;

  void Ask(const std::string& question, DelegateVoid yes);
  void Yes();
  void No();
};
