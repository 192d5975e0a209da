/*
 * Multiplies a rect's sizeDelta by the shorter screen side over the canvas reference: 1080x1920
 * gives 1080 / 720 = 1.5. Calls compound, so run it once per rect.
 */
#include "shell/AdaptiveObject.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

float AdaptiveObject::Delta() {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  return (width < height ? width : height) / Canvas::kReferenceShortSide;
}

void AdaptiveObject::StartStatic(RectTransform& rect) { rect.sizeDelta *= Delta(); }

void AdaptiveObject::Start() {
  _rectTransform = &gameObject().rectTransform();
  StartStatic(*_rectTransform);
}
