/*
 * Fades the panel in and fills it in one of two ways, chosen in Awake from the static LvlUp flag:
 * a level-up celebration that also raises two ratings, or the hero's sheet. Both read the shared
 * player record and lift class locks through Baze. Closing fades the panel out, then destroys its
 * object.
 */
#include "economy/lvlUpPanel.h"

#include <algorithm>

#include "economy/Inventory.h"
#include "engine/Scene.h"
#include "engine/ui/UiTweens.h"
#include "fights/FightDialog.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

constexpr float kFade = 0.5f;
constexpr float kLevelUpRise = 0.05f;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The bars show the ratings within 0..1; the ratings themselves are not limited.
void SetBar(const Ref<::Slider>& bar, float value) {
  // A rating of 1.05 shows as a full bar.
  if (bar) bar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

}  // namespace

void lvlUpPanel::Awake() {
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0.0f;
    UiTweens::GroupFade(*_canvasGroup, 1.0f, kFade);
  }
  _player = SS::sv->Player;
  if (LvlUp) {
    Celebrate();
  } else {
    Sheet();
  }
}

void lvlUpPanel::Celebrate() {
  _celebration = true;
  SetActive(_title, false);
  SetActive(_badge, true);
  SetActive(_stat, false);
  // The raise goes into the player record itself, so each celebration adds to it: 0.50 becomes
  // 0.55.
  _player->StatHealth += kLevelUpRise;
  _player->StatDamage += kLevelUpRise;
  // Cleared so that the next panel opens as the sheet unless the flag is set again.
  LvlUp = false;
  StartCoroutine(LevelUpAnimation());
}

// Shows the previous class for one second, then the current one: at level 3 the third lock lifts
// only after the wait. The level is read once, so both halves agree.
Routine lvlUpPanel::LevelUpAnimation() {
  const int level = _player->LVL;
  if (_lvl) _lvl->text = LaungeSystem::ClassLetter(level - 1);
  Baze(level - 1);
  co_await Wait(1.0f);
  if (_lvl) _lvl->text = LaungeSystem::ClassLetter(level);
  Baze(level);
}

void lvlUpPanel::Sheet() {
  SetActive(_title, true);
  SetActive(_badge, false);
  SetActive(_stat, true);
  const auto& hero = *_player;
  ShowBars(hero.StatHealth, hero.StatDamage, hero.StatAgress, hero.StatResident, hero.StatOrlen);
  if (_titleText) {
    const bool voviz = hero.Name == Player::Voviz;
    if (SS::sv->Lang == lng::rus) {
      _titleText->text = voviz ? "Вирус" : "Тарвик";
    } else {
      _titleText->text = voviz ? "Voviz" : "Tarvik";
    }
  }
  Baze(hero.LVL);
  // Before the display is part of the story the hero has no sheet of his own yet.
  if (!SS::sv->ActiveInterface) {
    // Replaces the real ratings set above; the return also skips the upgrade parts.
    ShowBars(0.18f, 0.13f, 0.04f, 0.95f, 0.93f);
    return;
  }
  ShowUpgrades();
}

void lvlUpPanel::ShowBars(float health, float damage, float agress, float resident, float orlen) {
  SetBar(_health, health);
  SetBar(_damage, damage);
  SetBar(_agress, agress);
  SetBar(_resident, resident);
  SetBar(_repOrlen, orlen);
}

void lvlUpPanel::ShowUpgrades() {
  if (!Inventory::Contains) return;
  SetActive(_item1, Inventory::Contains("РукиДомашнихЗабот"));
  SetActive(_item2, Inventory::Contains("Сенсор"));
  SetActive(_item3, Inventory::Contains("Ускорители"));
  SetActive(_item4, Inventory::Contains("Ядро"));
}

// Only hides locks, never restores them: level 3 hides the first three, and 0 or less changes
// nothing.
void lvlUpPanel::Baze(int level) {
  if (level <= 0) return;
  SetActive(_close1, false);
  if (level >= 2) SetActive(_close2, false);
  if (level >= 3) SetActive(_close3, false);
  if (level >= 4) SetActive(_close4, false);
}

void lvlUpPanel::ClickContinum() {
  Ref<lvlUpPanel> self = this;
  // The panel may be gone before the fade ends, so the callback checks its Ref first.
  auto gone = [self] {
    if (self) self->scene().Destroy(&self->gameObject());
  };
  if (!_canvasGroup) {
    gone();
    return;
  }
  UiTweens::GroupFade(*_canvasGroup, 0.0f, kFade).OnComplete(gone);
}

void lvlUpPanel::PreferensOpen() {
  if (_preferens.build) scene().Instantiate(_preferens, &gameObject());
}

void lvlUpPanel::DuelOpen() {
  if (Show::Build) Show::Build->Duel(FightDialog::SparringEnemy());
}
