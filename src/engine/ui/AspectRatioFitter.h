#pragma once
#include "engine/Component.h"
#include "engine/ui/LayoutController.h"

// Keeps its object's rect at a width-to-height ratio: backgrounds fit or
// cover any window shape without being stretched.
class AspectRatioFitter : public Component, public LayoutController {
 public:
  enum class AspectMode {
    None,
    WidthControlsHeight,  // height = width / ratio
    HeightControlsWidth,  // width = height * ratio
    FitInParent,          // as large as fits inside the parent, centred on the pivot
    EnvelopeParent,       // as small as covers the parent, centred on the pivot
  };

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1.0f;  // width / height

  // Applied on every layout pass, from the settings alone.
  void ControlOwnRect(RectTransform& rect, const UiRect& parent) override;
  // The layout only consults objects with a rect: make sure ours has one.
  void Awake() override;
  // Switching the fitter back on fits the rect at once (to the parent it
  // saw last), without waiting for the next layout pass.
  void OnEnable() override;

  static void Fit(RectTransform& rect, const UiRect& parent, AspectMode mode, float ratio);

 private:
  UiRect parent_;
  bool seenParent_ = false;
};
