#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class CanvasGroup;
class Label;

// A panel that shows one piece of information and closes itself: it fades
// in when it starts and fades out and goes away on its close button.
class PanelInfoNovella : public Component {
 public:
  static constexpr float kFade = 0.5f;

  Ref<CanvasGroup> _panel;  // taken from the panel's own object at start
  Ref<Label> _text;

  // Opens the panel over the locations, in the panel canvas, with `text`.
  static PanelInfoNovella* Open(const std::string& text);

  void SetText(const std::string& text);
  void Start() override;
  void ClickClose();

 private:
  bool closing_ = false;
};
