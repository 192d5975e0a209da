/*
 * Keeps the opponent's health, which Awake refills to 1 because the static outlives a panel.
 * ClickEnemy subtracts the damage given to Build and sends the bar after the new value.
 */
#include "fights/ClikerIconEnemy.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "fights/Clicker.h"
#include "fights/ClickerIconPlayer.h"

void ClikerIconEnemy::Awake() {
  CrntHP = 1.0f;
  if (_slider) _slider->SetValue(1.0f);
}

void ClikerIconEnemy::Build(const std::string& icon, float damage, const std::string& classLetter) {
  if (_icon) _icon->sprite = icon;
  _damage = damage;
  if (_lvl) _lvl->text = classLetter;
}

void ClikerIconEnemy::ClickEnemy() {
  // Not clamped: at 0.019 a tap, the 53rd takes it below 0.
  CrntHP -= _damage;
  if (_slider) UiTweens::SliderValue(*_slider, CrntHP, _durationClick);
  // Only shown: the drain alone decides when the hero is beaten.
  if (Clicker::ImpossibleWin && ClickerIconPlayer::StaticHP) {
    ::Slider& hero = *ClickerIconPlayer::StaticHP;
    UiTweens::SliderValue(hero, hero.value() - _damage, _durationClick);
  }
}
