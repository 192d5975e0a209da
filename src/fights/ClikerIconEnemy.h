#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"

class Image;
class Label;
class Slider;

// The opponent's icon on the fight panel: face, health bar and class
// letter. It keeps the opponent's health, which the taps take down.
class ClikerIconEnemy : public Component {
 public:
  // --- configured by the panel's template ---
  Ref<Image> _icon;
  Ref<::Slider> _slider;
  Ref<Label> _lvl;
  float _durationClick = 0.1f;

  static inline float CrntHP = 1.0f;  // 1 = full
  static inline const bool resetRegistered_ = StaticReset::Register([] { CrntHP = 1.0f; });

  void Build(const std::string& icon, float damage, const std::string& classLetter);
  // One tap's damage. Against an opponent above the equipment the hero's
  // bar is pulled down too, to show the player it is hopeless.
  void ClickEnemy();

  float damage() const { return _damage; }

  void Awake() override;

 private:
  float _damage = 0.0f;
};
