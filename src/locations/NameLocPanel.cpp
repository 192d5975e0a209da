#include "locations/NameLocPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void NameLocPanel::Awake() {
  Ref<NameLocPanel> self = this;
  Close = [self] {
    if (self) self->CloseVoid();
  };
}

void NameLocPanel::OnDestroy() {
  // The next panel binds its own; a dead one must not be called.
  Close = nullptr;
}

void NameLocPanel::Click() {
  if (_openName) {
    CloseVoid();
  } else {
    Open();
  }
}

void NameLocPanel::Open() {
  _blockClickTemp = scene().Instantiate(_blockClick);
  GameObject* list = scene().Instantiate(_scrollView, &gameObject());
  list->SetAsLastSibling();
  _openName = true;
  Animate(true);
}

void NameLocPanel::CloseVoid() {
  if (!_openName) return;
  _blockClickTemp = scene().Instantiate(_blockClick);
  GameObject& self = gameObject();
  // Child 0 is the name's text; the list is always the last one.
  if (self.childCount() > 1) scene().Destroy(self.GetChild(self.childCount() - 1));
  _openName = false;
  Animate(false);
}

void NameLocPanel::Animate(bool opening) {
  CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
  if (!group) return;
  // A short pulse of the plate marks the change either way.
  group->alpha = opening ? 0.6f : 0.8f;
  UiTweens::GroupFade(*group, 1.0f, kAnimation);
}
