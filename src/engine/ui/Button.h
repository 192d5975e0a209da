#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

// A tappable control. Its click event is a shared object, so two buttons
// may raise the very same event (and a listener added once hears both).
// The looks of its states tint the target graphic.
class Button : public Component, public PointerHandler {
 public:
  std::shared_ptr<Event<>> onClick = std::make_shared<Event<>>();
  bool interactable = true;
  // False: Tab, the arrows and the d-pad pass it by. For a mouse's shortcut
  // to what a key already does, which would otherwise be met first.
  bool navigable = true;
  Ref<Graphic> targetGraphic;  // null: the graphic on the same object
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable itself and not switched off by a canvas group above it.
  bool IsInteractable() const;
  // Raises onClick when interactable, as a tap does.
  void Click();
  bool pressed() const { return pressed_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;

 private:
  Graphic* Target() const;
  void ApplyTint();
  bool pressed_ = false;
};
