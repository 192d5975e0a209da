#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"

// A label that knows its text in the three languages and takes the one the
// player chose; its auto-size limit grows with a screen larger than the
// 720-pixel reference (and never shrinks below what was authored).
class AdaptiveText : public Component {
 public:
  // Set by the scene composition. An empty Russian text means the label's
  // text comes from elsewhere, so Translate leaves it alone.
  std::string _rus;
  std::string _eng;
  std::string _por;

  // Shows the text for SS::sv->Lang; the settings panel calls it on every
  // AdaptiveText after a language change.
  void Translate();

  void Start() override;

 private:
  Label* TextLabel();

  float _maxSize = 0.0f;  // the label's authored auto-size maximum
  Ref<Label> _text;
};
