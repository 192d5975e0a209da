/*
 * Hangs an obstacle shape under this object, raises it into place and keeps it turning with
 * tweens. Pattern must be filled in before Start, which picks either one looping turn or a chain
 * that runs through the listed moves and begins again. All turning goes through heading_ and
 * SetHeading, so each new turn starts where the last one ended.
 */
#include "arcade/ObstacleRotator.h"

#include <cmath>

#include "arcade/ArcadePrefabs.h"
#include "arcade/Euler.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

float Wrap360(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Any number other than 1 or 2, including 0, means Restart.
LoopType LoopOf(int number) {
  switch (number) {
    case 1:
      return LoopType::Yoyo;
    case 2:
      return LoopType::Incremental;
    default:
      return LoopType::Restart;
  }
}

}  // namespace

void ObstacleRotator::Start() {
  _pattern = scene().Instantiate(ArcadePrefabs::Obstacle(Pattern.PatternObj), &gameObject());
  _pattern->transform().localPosition = glm::vec3(0.0f);
  // Delay acts as a starting angle here, not a time: 270 gives -90, wrapped to 270. The shape must
  // exist by now, or only the number would be stored and no pose set.
  SetHeading(Wrap360(180.0f - Pattern.Delay));
  rise_ = MoveShapeY(kRiseY);
  if (!Pattern.MoveMulty.empty()) {
    Sequence();
  } else {
    NotSequence();
  }
}

float ObstacleRotator::heading() const { return Wrap360(heading_); }

void ObstacleRotator::SetHeading(float degrees) {
  heading_ = degrees;
  if (_pattern) _pattern->transform().localRotation = EulerZxy({kTilt, degrees, 0.0f});
}

Tween ObstacleRotator::Turn(float degrees, float duration, int ease) {
  Ref<ObstacleRotator> self(this);
  const float from = heading();
  // Stores the wrapped heading before the tween reads it. After a turn from 30 by 90 the heading
  // is -60; wrapped to 300, the next 90 runs down to 210. Left at -60, it would swing 270 forward
  // instead.
  SetHeading(from);
  Tween t = Tweens::To(
      _pattern, [self] { return self ? self->heading_ : 0.0f; },
      [self](float v) {
        if (self) self->SetHeading(v);
      },
      from - degrees, duration);
  t.SetEase(ease);
  return t;
}

void ObstacleRotator::NotSequence() {
  _rotate = Turn(Pattern.Degrees, Pattern.Duration, Pattern.Ease);
  _rotate.SetLoops(-1, LoopOf(Pattern.LoopType));
}

// One round is the pattern's own turn followed by each listed move; NextMove calls back here when
// the list runs out.
void ObstacleRotator::Sequence() {
  nextMove_ = 0;
  Ref<ObstacleRotator> self(this);
  _rotate = Turn(Pattern.Degrees, Pattern.Duration, Pattern.Ease);
  _rotate.OnComplete([self] {
    if (self) self->NextMove();
  });
}

void ObstacleRotator::NextMove() {
  if (nextMove_ >= Pattern.MoveMulty.size()) {
    Sequence();
    return;
  }
  // The index advances before the turn starts, so the completion callback finds the following
  // move.
  const LvlData::MoveMulty& move = Pattern.MoveMulty[nextMove_++];
  Ref<ObstacleRotator> self(this);
  _rotate = Turn(move.Degrees, move.Duration, move.Ease);
  _rotate.OnComplete([self] {
    if (self) self->NextMove();
  });
}

void ObstacleRotator::StopRotate() {
  // The climb is ended before the descent begins, as both write the shape's height.
  _rotate.Kill();
  rise_.Kill();
  if (_pattern) rise_ = MoveShapeY(0.0f);
}

// Moves in world space and rereads the position at each step, so only y is changed. The duration
// is fixed, so a shape stopped halfway up takes just as long to come down.
Tween ObstacleRotator::MoveShapeY(float y) {
  Ref<GameObject> shape = _pattern;
  Tween t = Tweens::To(
      shape, [shape] { return shape ? shape->transform().position().y : 0.0f; },
      [shape](float v) {
        if (!shape) return;
        glm::vec3 p = shape->transform().position();
        p.y = v;
        shape->transform().SetPosition(p);
      },
      y, kRiseSeconds);
  t.SetEase(Ease::Linear);
  return t;
}
