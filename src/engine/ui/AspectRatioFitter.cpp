#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/GameObject.h"

void AspectRatioFitter::ControlOwnRect(RectTransform& rect, const UiRect& parent) {
  parent_ = parent;
  seenParent_ = true;
  Fit(rect, parent, aspectMode, aspectRatio);
}

void AspectRatioFitter::Awake() { gameObject().rectTransform(); }

void AspectRatioFitter::OnEnable() {
  if (seenParent_ && gameObject().hasRectTransform()) {
    Fit(gameObject().rectTransform(), parent_, aspectMode, aspectRatio);
  }
}

void AspectRatioFitter::Fit(RectTransform& rect, const UiRect& parent, AspectMode mode, float ratio) {
  // A ratio of zero or less has no shape to keep; the rect stays as authored.
  if (mode == AspectMode::None || !(ratio > 0.0f)) return;
  const glm::vec2 parentSize = parent.size();
  const glm::vec2 anchorSpan = (rect.anchorMax - rect.anchorMin) * parentSize;
  switch (mode) {
    case AspectMode::WidthControlsHeight: {
      const float width = anchorSpan.x + rect.sizeDelta.x;
      rect.sizeDelta.y = width / ratio - anchorSpan.y;
      return;
    }
    case AspectMode::HeightControlsWidth: {
      const float height = anchorSpan.y + rect.sizeDelta.y;
      rect.sizeDelta.x = height * ratio - anchorSpan.x;
      return;
    }
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      if (parentSize.x <= 0.0f || parentSize.y <= 0.0f) return;
      // Either the full parent width or the full parent height; fitting
      // takes the smaller of the two shapes, enveloping the larger.
      const glm::vec2 byHeight{parentSize.y * ratio, parentSize.y};
      const bool heightFits = byHeight.x <= parentSize.x;
      const bool useHeight = mode == AspectMode::FitInParent ? heightFits : !heightFits;
      const glm::vec2 size = useHeight ? byHeight : glm::vec2{parentSize.x, parentSize.x / ratio};
      rect.anchorMin = {0.0f, 0.0f};
      rect.anchorMax = {1.0f, 1.0f};
      rect.anchoredPosition = {0.0f, 0.0f};
      rect.sizeDelta = size - parentSize;
      return;
    }
    case AspectMode::None: return;
  }
}
