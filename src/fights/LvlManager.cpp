/*
 * Adds earned experience to the active hero, moves the bar and carries out level-ups. GetExp
 * either stores the new sum or hands the surplus to LevelUp, which fills the bar and continues in
 * AfterLevelUp; that opens the panel and feeds the surplus back into GetExp, so one large gain can
 * pass several levels. _maxExp caches the current threshold and must be refreshed through
 * UpdateExp whenever the level or the hero changes.
 */
#include "fights/LvlManager.h"

#include <charconv>
#include <string>

#include "economy/PanelCalls.h"
#include "economy/lvlUpPanel.h"
#include "engine/ui/UiTweens.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/Show.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

constexpr float kBarMove = 1.0f;

// A float as the game has always printed it: the shortest form ("140", "12.5").
std::string FloatText(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

float LvlManager::MaxExp(int lvl) {
  if (lvl <= 1) return 100.0f;
  if (lvl == 2) return 180.0f;
  return 320.0f;
}

void LvlManager::Awake() {
  Static = this;
  _slider = gameObject().GetComponent<::Slider>();
  ShowHero();
}

void LvlManager::ShowHero() {
  UpdateExp();
  if (_slider) _slider->SetValue(ClickerIconPlayer::ActiveHero().EXP / _maxExp);
}

void LvlManager::UpdateExp() {
  const auto& hero = ClickerIconPlayer::ActiveHero();
  _maxExp = MaxExp(hero.LVL);
  if (_textExp) _textExp->text = FloatText(hero.EXP) + "/" + FloatText(_maxExp);
}

// At level 1 with 90 experience, a gain of 200 makes 290, so 190 is left over; level 2 takes 180
// of it, and level 3 ends at 10/320.
void LvlManager::GetExp(float amount) {
  auto& hero = ClickerIconPlayer::ActiveHero();
  const float sum = hero.EXP + amount;
  if (sum >= _maxExp) {
    LevelUp(sum - _maxExp);
    return;
  }
  if (_slider) UiTweens::SliderValue(*_slider, sum / _maxExp, kBarMove).SetEase(Ease::Linear);
  hero.EXP = sum;
  UpdateExp();
}

void LvlManager::LevelUp(float excess) {
  auto& hero = ClickerIconPlayer::ActiveHero();
  hero.LVL += 1;
  hero.EXP = 0.0f;
  // _maxExp still holds the old level's threshold here, so the text reads 100/100 while the bar
  // fills.
  if (_textExp) _textExp->text = FloatText(_maxExp) + "/" + FloatText(_maxExp);
  Ref<LvlManager> self = this;
  if (!_slider) {
    AfterLevelUp(excess);
    return;
  }
  UiTweens::SliderValue(*_slider, 1.0f, kBarMove).SetEase(Ease::Linear).OnComplete([self, excess] {
    if (self) self->AfterLevelUp(excess);
  });
}

void LvlManager::AfterLevelUp(float excess) {
  if (_slider) _slider->SetValue(0.0f);
  lvlUpPanel::LvlUp = true;
  PanelCalls::LvlUp();
  if (ClickerIconPlayer* icon = Show::IconPlayer.get()) {
    if (icon->Lvl) icon->Lvl->text = LaungeSystem::ClassLetter(ClickerIconPlayer::ActiveHero().LVL);
    icon->Refresh();
  }
  // The new threshold must be in place before the surplus is measured against it.
  UpdateExp();
  GetExp(excess);
}
