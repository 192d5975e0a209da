/*
 * Runs the sparring duel as a small state machine of alternating blows. The hero's blow arrives
 * through MovePlayer, which unlocks the message button; the first tap then lets the opponent
 * strike, and the second starts the wheel again and locks the button. Health is kept in the two
 * FightIcons, and the duel ends when either falls to zero or below. From then on the result blocks
 * further blows, and Close fades the panel out and destroys it.
 */
#include "fights/FightDialog.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>

#include "dialogs/DialogFon.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/UiTweens.h"
#include "fights/FightIcon.h"
#include "fights/RouletteContent.h"
#include "shell/LaungeSystem.h"
#include "shell/MainAudio.h"
#include "state/SS.h"

namespace {

// The opponents' names as the duel data spells them, by enumerator value.
const char* const kEnemyNames[] = {"EnemyPortal", "Vesk",    "Flower",  "Богомол", "КислаяРожа", "Брамсон",
                                   "Гальвор",     "Лорбин", "Зарвокс", "Паучиха", "ДухПирата"};

// Far beyond any health, yet safe to cut to a whole number.
constexpr float kMostDamage = 1.0e6f;

}  // namespace

// The last beaten opponent's number is the index into the name table, so the table must follow the
// enumerators' order: 1 gives "Vesk", and 11 is past the end and gives the training robot.
std::string FightDialog::SparringEnemy() {
  if (!SS::sv || SS::sv->ComliteEnemy.empty()) return kTrainingEnemy;
  const int last = static_cast<int>(SS::sv->ComliteEnemy.back());
  if (last < 0 || last >= static_cast<int>(std::size(kEnemyNames))) {
    Debug::LogWarning("Неизвестный побеждённый соперник " + std::to_string(last));
    return kTrainingEnemy;
  }
  return kEnemyNames[last];
}

// The conversion ignores the locale and adds no padding: 12.5 gives "12.5" and 30 gives "30". It
// writes no terminating zero, so the string is cut at the returned pointer. The buffer is ample
// for the shortest form of a float.
std::string FightDialog::DamageText(float damage) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, damage);
  return std::string(buffer, result.ptr);
}

// Cuts towards zero: 12.9 gives 12 and -3.7 gives -3. Positive infinity gives 1000000, while NaN
// and negative infinity give 0. The clamp comes before the cast, because casting a float that does
// not fit the integer is undefined.
std::int32_t FightDialog::WholeDamage(float damage) {
  if (!std::isfinite(damage)) return damage > 0.0f ? static_cast<std::int32_t>(kMostDamage) : 0;
  return static_cast<std::int32_t>(std::trunc(std::clamp(damage, -kMostDamage, kMostDamage)));
}

void FightDialog::Awake() {
  if (_iconPlayer) _iconPlayer->EnterHp(_iconPlayer->maxHp(), _playerSprite);
  if (_bttnDialog) _bttnDialog->interactable = false;  // the first blow is the hero's
  if (_close) _close->SetActive(false);
  // EnemyName has to be set before the panel is created. With no match the panel removes itself
  // and the battle music never starts.
  if (!SelectEnemy(EnemyName)) {
    scene().Destroy(&gameObject());
    return;
  }
  if (MainAudio::Static) MainAudio::Static->PlayBattle();
}

bool FightDialog::SelectEnemy(const std::string& name) {
  for (const Enemy& enemy : _enemes) {
    if (enemy.Name != name) continue;
    // Leaves the search instead of trying a later entry of the same name, and ends in the same
    // error.
    if (enemy.HP <= 0) break;
    _crntEnemy = enemy;
    if (_iconEnemy) _iconEnemy->EnterHp(enemy.HP, enemy.Sprite);
    return true;
  }
  Debug::LogError("Нет соперника для дуэли: " + name);
  return false;
}

void FightDialog::ClickDialog() {
  // Keeps a late tap from starting another turn once somebody has won.
  if (_result != Result::None) return;
  switch (_crntStap) {
    case stapCkick::moveEnemy: MoveEnemy(); break;
    case stapCkick::startRotator: StartRotator(); break;
    case stapCkick::movePlayer: break;  // the wheel is turning: its tap comes first
  }
}

// The message shows the exact damage while the health loses whole units: a blow of 12.5 takes 100
// down to 88. The marker is kept until the opponent has struck back.
void FightDialog::MovePlayer(float damage, Ref<GameObject> marker) {
  if (_result != Result::None) return;
  if (_iconEnemy) _iconEnemy->UpdateSlider(-WholeDamage(damage));
  const std::string blow = "Враг получил " + DamageText(damage) + " единиц урона.";
  if (_text) _text->text = blow;
  if (_bttnDialog) _bttnDialog->interactable = true;
  _focus = marker;
  _crntStap = stapCkick::moveEnemy;
  // Comes last, because Finish replaces the text, the locked state and the step set just above.
  if (_iconEnemy && _iconEnemy->crntHp() <= 0) Finish(Result::Victory, blow);
}

// Without a chosen opponent the blow takes nothing. The slice's marker and the lit pointer belong
// to the hero's blow, so both go away here.
void FightDialog::MoveEnemy() {
  const std::int32_t damage = _crntEnemy ? _crntEnemy->Damage : 0;
  if (_iconPlayer) _iconPlayer->UpdateSlider(-damage);
  const std::string blow = "Получено " + std::to_string(damage) + " единиц урона.";
  if (_text) _text->text = blow;
  if (_focus) scene().Destroy(_focus.get());
  _focus = nullptr;
  if (_rouletteContent && _rouletteContent->FocusLine) _rouletteContent->FocusLine->SetActive(false);
  _crntStap = stapCkick::startRotator;
  if (_iconPlayer && _iconPlayer->crntHp() <= 0) Finish(Result::Defeat, blow);
}

// The button stays locked until MovePlayer reports the next blow, so a second tap cannot restart a
// turning wheel.
void FightDialog::StartRotator() {
  if (_text) _text->text.clear();
  if (_bttnDialog) _bttnDialog->interactable = false;
  if (_rouletteContent) _rouletteContent->StartRotator();
  _crntStap = stapCkick::movePlayer;
}

// The wheel already stands; the message keeps the last blow and says who won.
void FightDialog::Finish(Result result, const std::string& blow) {
  _result = result;
  _crntStap = stapCkick::movePlayer;
  if (_bttnDialog) _bttnDialog->interactable = false;
  const std::string outcome =
      result == Result::Victory
          ? LaungeSystem::InLang("Победа! Спарринг окончен.", "Victory! The sparring is over.",
                                 "Vitória! O treino terminou.")
          : LaungeSystem::InLang("Поражение… Спарринг окончен.", "Defeat… The sparring is over.",
                                 "Derrota… O treino terminou.");
  if (_text) _text->text = blow + "\n" + outcome;
  if (_close) _close->SetActive(true);
}

void FightDialog::Close() {
  // A second press during the fade would start another fade on the same group.
  if (_closing) return;
  _closing = true;
  // No PlayFon here: it moves the hero's playlist on, which is saved; the
  // playlist takes the music back by itself when the battle piece's turn ends.
  Ref<FightDialog> self = this;
  // The fade may end after the dialog is already gone, so the Ref is tested before it is used.
  auto gone = [self] {
    if (self) self->scene().Destroy(&self->gameObject());
  };
  auto* group = gameObject().GetComponent<CanvasGroup>();
  // With nothing to fade the panel goes at once.
  if (!group) {
    gone();
    return;
  }
  UiTweens::GroupFade(*group, 0.0f, DialogFon::DurationFade).OnComplete(gone);
}
