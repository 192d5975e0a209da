/*
 * Shows a text panel over the locations' canvas: Open clones the template and sets its text, Start
 * fades it in, and ClickClose fades it out and destroys it.
 */
#include "locations/PanelInfoNovella.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "locations/StoryPrefabs.h"

// Returns null when no Build exists to hold the panel or the clone lacks this component, so
// callers must check.
PanelInfoNovella* PanelInfoNovella::Open(const std::string& text) {
  if (!Show::Build) return nullptr;
  GameObject& canvas = Show::Build->gameObject();
  GameObject* panel = canvas.scene().Instantiate(StoryPrefabs::PanelInfo(), &canvas);
  auto* info = panel ? panel->GetComponent<PanelInfoNovella>() : nullptr;
  if (info) info->SetText(text);
  return info;
}

void PanelInfoNovella::SetText(const std::string& text) {
  if (_text) _text->text = text;
}

void PanelInfoNovella::Start() {
  _panel = gameObject().GetComponent<CanvasGroup>();
  if (!_panel) return;
  _panel->alpha = 0.0f;
  UiTweens::GroupFade(*_panel, 1.0f, kFade);
}

void PanelInfoNovella::ClickClose() {
  // A second tap while it fades must not start a second fade and destroy.
  if (closing_) return;
  closing_ = true;
  Ref<GameObject> self = &gameObject();
  auto destroy = [self] {
    if (self) self->scene().Destroy(self.get());
  };
  // Without a CanvasGroup there is no fade to wait for, so the panel goes at once.
  if (!_panel) {
    destroy();
    return;
  }
  Tweens::Kill(_panel);  // the fade-in, if it is still running
  UiTweens::GroupFade(*_panel, 0.0f, kFade).OnComplete(destroy);
}
