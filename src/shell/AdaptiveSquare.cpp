/*
 * Start begins a coroutine that computes the height from the parent rect last recorded by
 * ControlOwnRect; until one arrives, sizeDelta alone counts.
 */
#include "shell/AdaptiveSquare.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void AdaptiveSquare::Start() {
  _rectTransform = &gameObject().rectTransform();
  StartCoroutine(Square());
}

void AdaptiveSquare::ControlOwnRect(RectTransform& /*rect*/, const UiRect& parent) {
  parent_ = parent;
  laidOut_ = true;
}

float AdaptiveSquare::Width() const {
  const RectTransform& rt = *_rectTransform;
  const float anchorSpan = laidOut_ ? (rt.anchorMax.x - rt.anchorMin.x) * parent_.size().x : 0.0f;
  return anchorSpan + rt.sizeDelta.x;
}

Routine AdaptiveSquare::Square() {
  co_await Wait(scene().clock().deltaTime);
  RectTransform& rt = *_rectTransform;
  const float anchorSpan = laidOut_ ? (rt.anchorMax.y - rt.anchorMin.y) * parent_.size().y : 0.0f;
  // The anchor span already adds to the height: width 300 over a span of 100 stores 200.
  rt.sizeDelta.y = Width() - anchorSpan;
}
