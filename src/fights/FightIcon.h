#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// One side's health in a duel: the fighter's picture, a bar and the whole
// number. The number may go below zero (the last blow is shown as struck);
// the bar stops at empty.
class FightIcon : public Component {
 public:
  static constexpr float kBarTime = 0.8f;

  // --- configured by the panel template ---
  Ref<Image> _icon;
  Ref<::Slider> _slider;
  Ref<Label> _text;
  std::int32_t _maxHp = 100;
  std::int32_t _crntHp = 100;

  void EnterHp(std::int32_t max, const std::string& sprite);
  void UpdateSlider(std::int32_t shift);

  std::int32_t crntHp() const { return _crntHp; }
  std::int32_t maxHp() const { return _maxHp; }

 private:
  float Share() const;
  void ShowText();
};
