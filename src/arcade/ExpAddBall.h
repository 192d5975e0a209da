#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

class AudioSource;
class CanvasGroup;
class Label;
class ProgressLvlT360;

// The experience object of a won level: the level's points are counted
// into the arcade experience while the Kepler slider fills with them.
class ExpAddBall : public Component {
 public:
  static constexpr int kSteps = 100;
  static constexpr float kStepSeconds = 0.015f;
  static constexpr float kSliderSeconds = 1.3f;
  static constexpr float kFadeSeconds = 1.0f;

  // The points of the running level: 0 when a level starts, raised by the
  // points counter.
  static inline float CrntPoitnExp = 0.0f;

  Ref<ProgressLvlT360> _sliderProgress;
  Ref<Label> _exp;
  Ref<Label> _expAdd;
  Ref<AudioSource> _audio;

  void Awake() override;

  // A float as the game writes one: whole numbers without a fraction.
  static std::string FloatText(float value);

 private:
  Routine CountUp();

  Ref<CanvasGroup> _canvasGroup;

  static inline const bool resetRegistered_ = StaticReset::Register([] { CrntPoitnExp = 0.0f; });
};
