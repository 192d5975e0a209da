#pragma once
#include <glm/glm.hpp>

// What a pointer event tells the component that receives it (window pixels).
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 wheel{0.0f};
};

// Mixed into components that react to the pointer. The topmost raycast
// target under the pointer gets the event, or the nearest of its ancestors
// that handles pointers.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  // Drags start once the pointer has moved a little while pressed; a drag
  // cancels the click.
  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual bool WantsScroll() const { return false; }
  virtual void OnScroll(const PointerEventData&) {}
};
