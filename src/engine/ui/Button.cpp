/*
 * Turns pointer events into clicks and tints the target graphic to match the button's state. The
 * tint is worked out afresh on each pointer change and every Update, from the pressed flag and
 * IsInteractable.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

bool Button::IsInteractable() const {
  if (!interactable) return false;
  // The walk starts at the button's own object, and one enabled, non-interactable group at any
  // level is enough to lock it.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Button::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  auto event = onClick;  // a listener may replace or destroy this button
  event->Invoke();
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Button::ApplyTint() {
  Graphic* g = Target();
  if (!g) return;
  // Disabled wins over pressed, so a button locked while held down looks disabled at once.
  g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::Awake() { ApplyTint(); }
// Interactable may change from code or a canvas group at any time.
void Button::Update() { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }
