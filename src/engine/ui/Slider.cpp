#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"

float Slider::Clamp(float value) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  return std::clamp(value, lo, hi);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  const float clamped = Clamp(value);
  if (clamped == value_) {
    UpdateVisuals();  // the range may have changed under an unchanged value
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  if (!notify) return;
  auto event = onValueChanged;  // a listener may close the panel this slider is on
  event->Invoke(clamped);
}

float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  if (range == 0.0f) return 0.0f;
  return std::clamp((value_ - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Slider::Awake() {
  // A value authored outside the range is pulled in without a notification:
  // nobody has listened to it yet.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data.position);
}

void Slider::ControlChildren(GameObject& /*object*/, const UiRect& own) {
  rect_ = own;
  laidOut_ = true;
  UpdateVisuals();
}

void Slider::FollowPointer(glm::vec2 pixel) {
  // Raycasts lay the canvas out right before the press arrives, so the rect
  // is the one the player sees. Never laid out: nothing was visible to tap.
  if (!laidOut_ || rect_.size().x <= 0.0f) return;
  const float x = pixel.x / Canvas::ScaleFactor(glm::vec2(Screen::size()));
  SetNormalizedValue((x - rect_.min.x) / rect_.size().x);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (GameObject* fill = fillRect.get()) fill->rectTransform().anchorMax.x = t;
  if (GameObject* handle = handleRect.get()) {
    RectTransform& rt = handle->rectTransform();
    rt.anchorMin.x = rt.anchorMax.x = t;
  }
}
