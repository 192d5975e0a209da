#pragma once
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Tween.h"

// Turns its object back and forth (or round) for ever: a decoration.
class Rotator : public Component {
 public:
  float _duration = 1.0f;
  Ease _ease = Ease::InOutSine;
  LoopType _loopType = LoopType::Yoyo;
  float _x = 0.0f, _y = 0.0f, _z = 0.0f;  // degrees added to the start pose

  void Start() override;
};
