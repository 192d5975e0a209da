/*
 * Multiplies x and y of localScale by AdaptiveObject::Delta, so a second call would scale the
 * result again.
 */
#include "shell/AdaptiveScale.h"

#include "engine/GameObject.h"
#include "shell/AdaptiveObject.h"

void AdaptiveScale::StartStatic(Transform& rect) {
  const float factor = AdaptiveObject::Delta();
  rect.localScale = {rect.localScale.x * factor, rect.localScale.y * factor, 0.0f};
}

void AdaptiveScale::Start() {
  _rectTransform = &transform();
  StartStatic(*_rectTransform);
}
