#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class DialogTablo;

// One choice button of a dialog box, made by the box from its choice
// templates. A click removes all choices and plays on from the phrase the
// choice leads to.
class MenuBuilder : public Component {
 public:
  Ref<DialogTablo> dt;         // the box that made this button
  std::int32_t JumpNext = 0;   // the phrase the choice leads to
  Ref<Label> Text;             // the choice's text
  Ref<Button> _button;         // set by the template; its click is ButtonClick
  bool Gem = false;            // the gem choice (no text of its own)
  int MenuIndex = -1;          // its position in the phrase's menu

  void ButtonClick();

  void Awake() override;
};
