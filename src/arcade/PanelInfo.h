#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Label;

// Tells how the other hero is unlocked, or thanks the player once the
// story has run out; the text is typed letter by letter.
class PanelInfo : public Component {
 public:
  static constexpr float kLetterSeconds = 0.025f;
  static constexpr float kFade = 0.5f;

  Ref<Label> _text;

  void Awake() override;
  Routine TypePhrase(std::string text);
  void ClickClose();

  // The text the panel types for the current record and language; empty
  // for a language outside the three.
  static std::string Text();
};
