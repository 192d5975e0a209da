/*
 * Runs one tapping fight from the opening of its panel to its outcome. Awake links the hero icon
 * and sets the fight up for the opponent held in a static, so that must be chosen before the panel
 * is created; difficulty comes from the opponent's class minus the equipment level. Win or Loose
 * then ends the fight once: both stop the drain and lead through DestroyVoid to EndFight, which
 * removes the panel, clears the callbacks and NoJump, and reports the result.
 */
#include "fights/Clicker.h"

#include "dialogs/Dialog.h"
#include "economy/Inventory.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "dialogs/DialogFon.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/ClikerIconEnemy.h"
#include "fights/LvlManager.h"
#include "fights/MoveEnemy.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "shell/LaungeSystem.h"
#include "shell/MainAudio.h"
#include "state/SS.h"

namespace {

// Inventory::Contains is a callable that may be unset; that counts as not holding the item, so
// EquipmentLevel falls to 1.
bool Holds(const char* item) { return Inventory::Contains && Inventory::Contains(item); }

void Play(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

// --- the opponents and the table ---

const std::array<std::string_view, 11>& Clicker::EnemyNames() {
  static const std::array<std::string_view, 11> names = {
      "EnemyPortal", "Vesk",    "Flower",  "Богомол", "КислаяРожа", "Брамсон",
      "Гальвор",     "Лорбин",  "Зарвокс", "Паучиха", "ДухПирата"};
  return names;
}

// The position in EnemyNames becomes the enumerator value, so that list must keep the enum's
// order. An unknown name gives no value.
std::optional<EnemyEnum> Clicker::EnemyByName(std::string_view name) {
  const auto& names = EnemyNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<EnemyEnum>(i);
  }
  return std::nullopt;
}

std::string_view Clicker::NameOf(EnemyEnum enemy) {
  const auto index = static_cast<std::size_t>(enemy);
  return index < EnemyNames().size() ? EnemyNames()[index] : std::string_view("?");
}

int Clicker::EquipmentLevel() {
  // Checked from the top down, so the best item decides: holding both "Ядро" and "Сенсор" gives 4.
  if (Holds("Ядро")) return 4;
  if (Holds("Ускорители")) return 3;
  if (Holds("Сенсор")) return 2;
  return 1;
}

Clicker::Difficulty Clicker::DifficultyFor(int d) {
  // An opponent above the equipment is not meant to be beaten: hundreds of
  // taps before the bar runs out.
  if (d < 0) return {35.0f, 0.02f, 2.0f, false};
  // Equal classes: at 0.019 a tap, a full opponent bar needs 53 taps, within the 20 seconds a full
  // hero bar lasts. One class above, at 0.004, it needs about 250.
  if (d == 0) return {20.0f, 0.019f, 1.5f, false};
  if (d == 1) return {20.0f, 0.004f, 1.0f, true};
  if (d == 2) return {15.0f, 0.002f, 0.5f, true};
  return {10.0f, 0.001f, 0.4f, true};
}

int Clicker::ExpFor(EnemyEnum enemy) {
  // The fist fighters pay through the bar's own rewards.
  static const int exp[] = {21, 0, 25, 30, 0, 0, 0, 0, 32, 38, 93};
  const auto index = static_cast<std::size_t>(enemy);
  return index < std::size(exp) ? exp[index] : 0;
}

bool Clicker::FadesOut(EnemyEnum enemy) {
  return enemy == EnemyEnum::КислаяРожа || enemy == EnemyEnum::Брамсон || enemy == EnemyEnum::Гальвор ||
         enemy == EnemyEnum::Лорбин;
}

std::string Clicker::ClassReturn(int level) { return LaungeSystem::ClassLetter(level); }

bool Clicker::NeedApgrateClass() {
  // These words in every language: the upgrade names are the shop's own.
  const auto it = DictEnemy.find(EnemyName);
  // An opponent without a record counts as class 1 and gets the out-of-energy text. Class 3
  // against equipment 2 asks for "Ускорители" and returns true; against equipment 3 it returns
  // false.
  const int lvl = it == DictEnemy.end() ? 1 : it->second.Lvl;
  std::string text;
  bool missing = true;
  if (lvl == 1 || _crntItamLvl >= lvl) {
    text = "Не получилось: у вас закончилась энергия. Попробуйте ещё раз.";
    missing = false;
  } else if (lvl == 4) {
    text = "Чтобы одолеть противника класса S, тебе нужно приобрести Палладиевое ядро.";
  } else if (lvl == 3) {
    text = "Чтобы одолеть противника класса A, тебе нужно приобрести Ускорители.";
  } else {
    text = "Чтобы одолеть противника класса B, тебе нужно приобрести Сенсоры в Вельграде.";
  }
  if (Dialog::Notification) Dialog::Notification(text);
  return missing;
}

// --- the panel ---

void Clicker::Awake() {
  _group = gameObject().GetComponent<CanvasGroup>();
  if (_group) {
    _group->alpha = 0.0f;
    UiTweens::GroupFade(*_group, 1.0f, DialogFon::DurationFade);
  }
  // Must come before BuildFight, which gives IconPlayer the drain time and passes it on to the
  // opponent's picture.
  FindHeroIcon();
  BuildFight();
}

void Clicker::FindHeroIcon() {
  IconPlayer = Show::IconPlayer;
  if (IconPlayer) {
    IconPlayer->Clicker = this;
    if (IconPlayer->Repair) IconPlayer->Repair->SetActive(false);
  }
  if (Interface::ButtonHide) Interface::ButtonHide();
}

void Clicker::BuildFight() {
  if (MainAudio::Static) MainAudio::Static->PlayBattle();
  const auto it = DictEnemy.find(EnemyName);
  if (it == DictEnemy.end()) {
    // The factory is only called with configured opponents; a missing one
    // is an authoring mistake that still leaves a fight to lose.
    Debug::LogError("Clicker: no record for opponent " + std::string(NameOf(EnemyName)));
  }
  const Enemy enemy = it == DictEnemy.end() ? Enemy{} : it->second;
  _crntItamLvl = EquipmentLevel();
  const Difficulty row = DifficultyFor(enemy.Lvl - _crntItamLvl);
  _durationPlayerHP = row.durationPlayerHP;
  _clickDamage = row.clickDamage;
  MoveEnemy::SecondStap = row.secondStap;
  ImpossibleWin = row.impossibleWin;
  // Only stores the drain time. The drain itself is SliderAnim, which multiplies this time by the
  // bar's value: 20 seconds at half health leaves 10.
  if (IconPlayer) IconPlayer->Build(_durationPlayerHP);
  if (_iconEnemy) _iconEnemy->Build(enemy.Icon, _clickDamage, ClassReturn(enemy.Lvl));
  if (_moveEnemy) {
    _moveEnemy->_playerIcon = IconPlayer;
    _moveEnemy->_enemyIcon = _iconEnemy;
    _moveEnemy->Show(enemy.Sprite, enemy.Color);
  }
  if (_nameRole) _nameRole->text = LaungeSystem::InLang(enemy.NameRus, enemy.NameEng, enemy.NamePor);
  ShowHero();
  // Run once by hand so that the panel's bar matches the hero's at opening.
  Update();
}

void Clicker::ShowHero() {
  const auto& hero = ClickerIconPlayer::ActiveHero();
  if (_heroClass) _heroClass->text = ClassReturn(hero.LVL);
  if (!IconPlayer) return;
  if (_heroPortrait && IconPlayer->_icon) _heroPortrait->sprite = IconPlayer->_icon->sprite;
  const Ref<GameObject>& shownName = hero.Name == Player::Voviz ? IconPlayer->_nameVoviz : IconPlayer->_nameTarvik;
  if (_heroName && shownName) {
    if (const auto* label = shownName->GetComponent<Label>()) _heroName->text = label->text;
  }
}

void Clicker::Update() {
  // The hero icon sits under the panel: its bar is shown here as it moves.
  if (_heroBar && IconPlayer && IconPlayer->Slider) _heroBar->SetValue(IconPlayer->Slider->value());
  if (_hint && Active && _hint->activeSelf()) _hint->SetActive(false);
}

void Clicker::PlayHit() { Play(_hitSound); }

void Clicker::DisableClicker() {
  if (_moveEnemy) _moveEnemy->DisableButton();
  Active = false;
  // Stop writes the bar's current value into the hero's record before it kills the drain, so
  // health lost in the fight stays lost after a win too.
  if (IconPlayer) IconPlayer->Stop();
}

void Clicker::Win() {
  // The first outcome stands: a drain that ends after the win cannot add a loss to it, nor the
  // reverse.
  if (_ended) return;
  _ended = true;
  Play(_winSound);
  StartCoroutine(Finish());
  DisableClicker();
  SS::sv->ComliteEnemy.push_back(EnemyName);
}

Routine Clicker::Finish() {
  ::AudioSource* music = MainAudio::Static ? MainAudio::Static->AudioSource.get() : nullptr;
  // Held as a Ref because the source may be gone after the waits; it is tested again before its
  // volume is put back to 1.
  Ref<::AudioSource> musicRef = music;
  if (_moveEnemy) co_await _moveEnemy->Shake(musicRef);
  if (_moveEnemy) _moveEnemy->Fall();
  co_await Wait(0.9f);
  if (_moveEnemy) _moveEnemy->Vanish(FadesOut(EnemyName));
  co_await Wait(0.5f);
  if (musicRef) musicRef->volume = 1.0f;
  DestroyVoid(true);
}

void Clicker::Loose() {
  if (_ended) return;
  _ended = true;
  Play(_loseSound);
  DisableClicker();
  DestroyVoid(false);
  // Comes after DisableClicker, so Refresh shows the health just recorded and brings the repair
  // button back if the bar is not full.
  if (IconPlayer) IconPlayer->Refresh();
}

void Clicker::DestroyVoid(bool won) {
  if (MainAudio::Static) MainAudio::Static->PlayFon();
  if (!_group) {
    EndFight(won);
    return;
  }
  // The fade outlasts this call, so its callback checks that the panel still exists.
  Ref<Clicker> self = this;
  UiTweens::GroupFade(*_group, 0.0f, 2.0f * DialogFon::DurationFade).OnComplete([self, won] {
    if (self) self->EndFight(won);
  });
}

void Clicker::EndFight(bool won) {
  // Copied first: a callback may open another fight and change EnemyName before the experience is
  // worked out.
  const EnemyEnum enemy = EnemyName;
  scene().Destroy(&gameObject());
  if (!NoJump) {
    Debug::Log("Прыжок на кликере");
    LocMngr::JumpLoc(SS::sv->CrntLoc);
  }
  // Taken before they run: a callback that opens the next fight sets its
  // own, and those must survive this one's clearing.
  DelegateVoid win = std::move(WinDel);
  DelegateVoid lose = std::move(LoseDel);
  WinDel = nullptr;
  LoseDel = nullptr;
  NoJump = false;
  if (won) {
    if (win) win();
    const int exp = ExpFor(enemy);
    if (exp > 0 && LvlManager::Static) LvlManager::Static->GetExp(static_cast<float>(exp));
  } else if (lose) {
    lose();
  } else {
    // With no lose callback, the player is told why the fight failed.
    NeedApgrateClass();
  }
  if (Interface::ButtonShow) Interface::ButtonShow();
}
