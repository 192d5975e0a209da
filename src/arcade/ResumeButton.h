#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

class CanvasGroup;
class GameObject;
class Image;
class Label;

// The restart panel's "continue" offer: a ring counts down, and a tap
// within it watches a rewarded advert and goes on with the blocks that are
// left. Offered at most once per tower.
class ResumeButton : public Component {
 public:
  static constexpr float kStayAfter = 2.5f;
  static constexpr float kFadeOut = 0.5f;

  // Whether a continue may be offered: set each time a tower has been
  // built, cleared by a continue.
  static inline bool ShowAds = false;

  bool b = true;  // the countdown runs
  Ref<Image> _fill;
  float _speed = 0.35f;
  Ref<Label> _text;
  Ref<GameObject> _enableIntertet;
  Ref<GameObject> _disableIntertet;
  float time = 0.0f;

  void Awake() override;
  void Update() override;

 private:
  Routine FadeAway();

  Ref<CanvasGroup> _canvasGroup;

  static inline const bool resetRegistered_ = StaticReset::Register([] { ShowAds = false; });
};
