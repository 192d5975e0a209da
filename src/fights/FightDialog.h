#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

class FightIcon;
class RouletteContent;

// The roulette duel, played as sparring from the hero sheet: the hero's
// blows come from the wheel, the opponent strikes back with its fixed
// damage, and the duel is over when either side's health runs out. Nothing
// of it reaches the save record.
class FightDialog : public Component {
 public:
  // What the next tap of the message button does.
  enum class stapCkick { moveEnemy = 0, movePlayer = 1, startRotator = 2 };
  enum class Result { None, Victory, Defeat };

  struct Enemy {
    std::string Name;
    std::string Sprite;
    std::int32_t HP = 0;
    std::int32_t Damage = 0;

    JSON_FIELDS(Enemy, Name, Sprite, HP, Damage)
  };

  // The opponent of the next duel, by name.
  static inline std::string EnemyName;
  static inline const bool resetRegistered_ = StaticReset::Register([] { EnemyName.clear(); });

  // Who a sparring duel from the hero sheet is against: the opponent beaten
  // last, or the laboratory's robot before the first win.
  static std::string SparringEnemy();
  static constexpr const char* kTrainingEnemy = "T360";

  // --- configured by the panel template ---
  std::string _playerSprite;
  std::vector<Enemy> _enemes;
  Ref<Label> _text;
  Ref<Button> _bttnDialog;
  Ref<RouletteContent> _rouletteContent;
  Ref<FightIcon> _iconPlayer, _iconEnemy;
  Ref<GameObject> _focus;
  Ref<GameObject> _close;  // shown when the duel is over

  void ClickDialog();
  void MovePlayer(float damage, Ref<GameObject> marker);
  void MoveEnemy();
  void StartRotator();
  // False (and logged) when no opponent has that name.
  bool SelectEnemy(const std::string& name);
  void Close();

  const std::optional<Enemy>& crntEnemy() const { return _crntEnemy; }
  stapCkick crntStap() const { return _crntStap; }
  Result result() const { return _result; }

  // The damage as the message shows it: the shortest decimal form.
  static std::string DamageText(float damage);
  // The whole health a blow takes: the damage with its fraction cut off.
  static std::int32_t WholeDamage(float damage);

  void Awake() override;

 private:
  void Finish(Result result, const std::string& blow);

  std::optional<Enemy> _crntEnemy;
  stapCkick _crntStap = stapCkick::moveEnemy;
  Result _result = Result::None;
  bool _closing = false;
};
