#include "shell/AdaptiveText.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shell/AdaptiveObject.h"
#include "state/SS.h"

Label* AdaptiveText::TextLabel() {
  // Looked up when first needed: the label may be added after us.
  if (!_text) _text = gameObject().GetComponent<Label>();
  return _text.get();
}

void AdaptiveText::Start() {
  Label* label = TextLabel();
  if (!label) {
    Debug::LogWarning("AdaptiveText on \"" + gameObject().name + "\" has no label to translate");
    return;
  }
  _maxSize = label->fontSizeMax;
  // Never below the authored limit: a window shorter than the 720-pixel
  // reference (the arcade's tall window on a laptop) is already shrunk as a
  // whole by the canvas, and shrinking the text again would make it unreadable.
  label->fontSizeMax = _maxSize * std::max(1.0f, AdaptiveObject::Delta());
  Translate();
}

void AdaptiveText::Translate() {
  Label* label = TextLabel();
  if (!label || _rus.empty() || !SS::sv) return;
  switch (SS::sv->Lang) {
    case lng::rus: label->text = _rus; break;
    case lng::eng: label->text = _eng; break;
    case lng::por: label->text = _por; break;
    default: break;  // no such language: the label keeps what it shows
  }
}
