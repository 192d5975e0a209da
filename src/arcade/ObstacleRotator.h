#pragma once
#include <cstddef>

#include "arcade/LvlData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

class GameObject;

// One obstacle ring around a tower: it raises its shape out of the
// platform and turns it for ever as its pattern says, either one endless
// move in a loop mode or the pattern's move followed by every further move
// in turn. A cleared tower stops it and it sinks back.
class ObstacleRotator : public Component {
 public:
  static constexpr float kTilt = 270.0f;  // the shape lies flat around the tower
  static constexpr float kRiseY = 1.0f;
  static constexpr float kRiseSeconds = 1.0f;

  LvlData::PatternObst Pattern;

  void Start() override;

  void Sequence();
  void NotSequence();
  void StopRotate();

  // The shape's heading in degrees, brought into 0..360.
  float heading() const;
  const Ref<GameObject>& shape() const { return _pattern; }
  const Tween& rotation() const { return _rotate; }

 private:
  // The heading is kept as a number of its own: read back from the shape's
  // rotation it would be lost, as a tilt of 270 leaves the heading and the
  // roll indistinguishable.
  void SetHeading(float degrees);
  Tween Turn(float degrees, float duration, int ease);
  void NextMove();
  Tween MoveShapeY(float y);

  Tween _rotate;
  Tween rise_;
  Ref<GameObject> _pattern;
  float heading_ = 0.0f;
  std::size_t nextMove_ = 0;
};
