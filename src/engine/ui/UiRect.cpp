/*
 * Resolves anchors, size, offset and pivot against the parent's rect.
 */
#include "engine/ui/UiRect.h"

UiRect PlaceRect(const RectTransform& rt, const UiRect& parent, glm::vec2 scale) {
  const glm::vec2 parentSize = parent.size();
  const glm::vec2 anchorMin = parent.min + rt.anchorMin * parentSize;
  const glm::vec2 anchorMax = parent.min + rt.anchorMax * parentSize;
  const glm::vec2 size = (anchorMax - anchorMin) + rt.sizeDelta;
  const glm::vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * rt.pivot + rt.anchoredPosition;
  const glm::vec2 scaled = size * scale;
  UiRect r;
  // Scaling keeps the pivot point still: width 100, scale 2 and pivot 0.25 put min 50 left of it.
  r.min = pivotPoint - scaled * rt.pivot;
  r.max = r.min + scaled;
  return r;
}
