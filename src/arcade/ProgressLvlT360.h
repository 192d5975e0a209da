#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "platform/Renderer.h"

class GameObject;
class Label;
class Slider;

// The Kepler slider of the Next panel: a won level's points fill it, a full
// slider raises the Kepler level (the novel's missions read it) with a
// finale on the two level labels.
class ProgressLvlT360 : public Component {
 public:
  static constexpr float kFirstLevelPoints = 100.0f;
  static constexpr float kLaterLevelPoints = 120.0f;
  static constexpr float kLabelScale = 1.8f;

  Ref<::Slider> _slider;
  Ref<GameObject> Handle;
  Ref<GameObject> _percent;
  glm::vec2 _positionStart{0.0f};
  glm::vec2 _positionFinish{0.0f};
  Color _yellow{1.0f, 0.86f, 0.25f, 1.0f};
  Color _blue{0.4f, 0.75f, 1.0f, 1.0f};
  Ref<Label> _crntlvl;
  Ref<Label> _nextlvl;
  float _durationLvlUpdate = 1.0f;
  float _addFill = 0.0f;
  Tween _animSlider;

  void Awake() override;
  void Start() override { StartStep(); }

  // Slider, marker and labels from the stored record.
  void StartStep();
  void Add(float duration);
  void LvlPoint();
  void LvlUpdate();
  void KillAnim();

  // A level number as the labels write it: two digits below 10.
  static std::string TwoDigits(int level);
  bool finaleRunning() const { return finale_; }

 private:
  void Celebrate(Label& label, bool restartsSlider);
  void WatchForEnd();

  bool rising_ = false;  // this fill raises the level; the finale comes at the end
  bool finale_ = false;
};
