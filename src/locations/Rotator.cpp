/*
 * Computes the end pose once at start, then leaves the turning to an endless tween.
 */
#include "locations/Rotator.h"

#include "engine/GameObject.h"

void Rotator::Start() {
  const glm::vec3 end = transform().localEulerAngles() + glm::vec3(_x, _y, _z);
  Tweens::LocalRotate(gameObject(), end, _duration, RotateMode::FastBeyond360).SetEase(_ease).SetLoops(-1, _loopType);
}
