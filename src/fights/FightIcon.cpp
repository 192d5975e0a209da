/*
 * Keeps one fighter's health and mirrors it in a bar and a number. EnterHp sets a full start at
 * once; UpdateSlider applies a change, negative for damage, with the number jumping and the bar
 * gliding.
 */
#include "fights/FightIcon.h"

#include <algorithm>
#include <limits>

#include "engine/ui/UiTweens.h"

void FightIcon::EnterHp(std::int32_t max, const std::string& sprite) {
  if (_icon) _icon->sprite = sprite;
  _maxHp = max;
  _crntHp = max;
  if (_slider) _slider->SetValue(Share());
  ShowText();
}

void FightIcon::UpdateSlider(std::int32_t shift) {
  // Authored damage is not bounded: keep the sum inside the type.
  const std::int64_t sum = static_cast<std::int64_t>(_crntHp) + shift;
  _crntHp = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
  if (_slider) UiTweens::SliderValue(*_slider, Share(), kBarTime);
  ShowText();
}

// The bar's filling from 0 to 1: 35 of 100 gives 0.35, and -20 of 100 gives 0. A maximum of zero
// or less counts as empty, which also avoids the division.
float FightIcon::Share() const {
  if (_maxHp <= 0) return 0.0f;
  return std::clamp(static_cast<float>(_crntHp) / static_cast<float>(_maxHp), 0.0f, 1.0f);
}

void FightIcon::ShowText() {
  if (_text) _text->text = std::to_string(_crntHp);
}
