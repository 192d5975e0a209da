#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

class GameObject;

// A horizontal bar whose value runs from minValue (left) to maxValue
// (right). The health and experience bars are sliders too, driven from
// code; the settings panel's volume sliders are the ones a player drags.
class Slider : public Component, public PointerHandler, public LayoutController {
 public:
  // Raised with the new value whenever it really changes, from a tap, a
  // drag or SetValue. Shared, like a button's click, so it can be handed on.
  std::shared_ptr<Event<float>> onValueChanged = std::make_shared<Event<float>>();
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool interactable = true;
  // Optional parts: the fill's anchorMax.x and the handle's x anchors
  // follow the normalized value.
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;

  float value() const { return value_; }
  // Clamped into the range; raises onValueChanged when the value moved.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at minValue, 1 at maxValue (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  // Interactable itself and not locked by a canvas group above it.
  bool IsInteractable() const;

  void Awake() override;
  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  // The layout tells us where we are, so a press can be read against it.
  void ControlChildren(GameObject& object, const UiRect& own) override;

 private:
  float Clamp(float value) const;
  void Set(float value, bool notify);
  void FollowPointer(glm::vec2 pixel);
  void UpdateVisuals();

  float value_ = 0.0f;
  UiRect rect_;
  bool laidOut_ = false;
};
