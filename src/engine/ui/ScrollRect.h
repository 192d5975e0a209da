#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

class GameObject;

// A scroll view: the content moves behind the viewport (which carries a
// RectMask) by wheel, drag and keys, and never further than its own extent,
// so the list cannot be pushed out of sight. Positions are normalized as
// the toolkit's convention has it: vertical 0 is the bottom of the content,
// 1 its top; horizontal 0 its left edge, 1 its right one.
class ScrollRect : public Component, public PointerHandler, public LayoutController {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // null: the scroll view's own object
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 60.0f;  // reference units per wheel notch
  float keyStep = 60.0f;    // reference units per arrow key

  // When the content fits into the viewport the view rests at its top
  // left: vertical reads 1, horizontal 0.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetVerticalNormalizedPosition(float position);
  void SetHorizontalNormalizedPosition(float position);

  // Moves the content by `delta` reference units (y up) along the axes
  // that scroll, stopping at its ends.
  void ScrollBy(glm::vec2 delta);
  // "up", "down", "pageup", "pagedown" scroll a vertical view; true when
  // the key was one of them (also at an end, so it does not fall through).
  bool ScrollByKey(const std::string& key);
  // Gives the key to the topmost active scroll view among the laid-out
  // entries (drawing order); false when there is none or it did not take it.
  static bool RouteKey(const std::vector<UiSystem::Entry>& drawn, const std::string& key);

  bool WantsDrag() const override { return horizontal || vertical; }
  bool WantsScroll() const override { return horizontal || vertical; }
  void OnDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;
  void ControlChildren(GameObject& object, const UiRect& own) override;

 private:
  struct Bounds {
    UiRect view;     // the viewport
    UiRect content;  // the content as it stands now
  };
  bool CurrentBounds(Bounds& out) const;
  void Move(glm::vec2 delta);
  void Clamp();
  void ApplyPending();

  // Where the last layout put the viewport and the content's parent: the
  // content's rect follows from them and its own rect transform.
  UiRect view_;
  UiRect contentParent_;
  bool laidOut_ = false;
  // A position asked for before the first layout, applied by it.
  glm::vec2 pending_{0.0f, 1.0f};
  bool hasPending_ = false;
};
