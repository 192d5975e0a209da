#pragma once
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/UiRect.h"

// Makes its rect as high as it is wide, one frame after it starts: by then
// the layout has given a stretched rect its real width.
class AdaptiveSquare : public Component, public LayoutController {
 public:
  void Start() override;
  // Only watches: the parent's rect turns a stretched width into units.
  void ControlOwnRect(RectTransform& rect, const UiRect& parent) override;

 private:
  Routine Square();
  float Width() const;

  RectTransform* _rectTransform = nullptr;  // our own object's, which outlives us
  UiRect parent_;
  bool laidOut_ = false;
};
