#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "platform/Renderer.h"
#include "state/EnemyEnum.h"

class AudioSource;
class CanvasGroup;
class ClickerIconPlayer;
class ClikerIconEnemy;
class GameObject;
class Image;
class Label;
class MoveEnemy;
class Slider;

// The clicker fight: a full-screen panel with a named opponent that jumps
// about while the player taps it, and the hero's bar draining from the
// first tap. How hard it is follows the opponent's class against the
// hero's upgrades. The panel factory opens it (Build::clicker) after setting
// the opponent and the callbacks of this one fight.
class Clicker : public Component {
 public:
  using EnemyEnum = ::EnemyEnum;

  // One opponent as the authors configure it.
  struct Enemy {
    std::string NameRus;
    std::string NameEng;
    std::string NamePor;
    int Lvl = 1;  // class 1..4: C, B, A, S
    EnemyEnum Name = EnemyEnum::EnemyPortal;
    std::string Icon;    // sprite of the opponent's icon
    std::string Sprite;  // the opponent's full picture
    ::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
  };

  // One row of the difficulty table.
  struct Difficulty {
    float durationPlayerHP;  // seconds a full hero bar lasts
    float clickDamage;       // opponent health per tap
    float secondStap;        // seconds between jumps
    bool impossibleWin;
  };

  static inline std::map<EnemyEnum, Enemy> DictEnemy;

  // --- the running or next fight ---
  static inline EnemyEnum EnemyName = EnemyEnum::EnemyPortal;
  static inline bool Active = false;   // from the first tap until the fight is stopped
  static inline bool NoJump = false;   // the fight does not refresh the location when it ends
  static inline DelegateVoid WinDel;
  static inline DelegateVoid LoseDel;
  static inline int _crntItamLvl = 1;  // the hero's equipment level, 1..4
  static inline bool ImpossibleWin = false;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    DictEnemy.clear();
    EnemyName = EnemyEnum::EnemyPortal;
    Active = false;
    NoJump = false;
    WinDel = nullptr;
    LoseDel = nullptr;
    _crntItamLvl = 1;
    ImpossibleWin = false;
  });

  // --- configured by the panel's template ---
  Ref<Label> _nameRole;
  Ref<ClickerIconPlayer> IconPlayer;  // found when the panel is created
  Ref<ClikerIconEnemy> _iconEnemy;
  Ref<::MoveEnemy> _moveEnemy;
  Ref<::Slider> _heroBar;       // the panel's copy of the hero icon's bar
  Ref<Image> _heroPortrait;
  Ref<Label> _heroName, _heroClass;
  Ref<GameObject> _hint;  // shown until the first tap
  Ref<AudioSource> _hitSound, _winSound, _loseSound;
  float _durationPlayerHP = 20.0f;
  float _clickDamage = 0.019f;

  // The opponents by their enumerator names, in value order.
  static const std::array<std::string_view, 11>& EnemyNames();
  static std::optional<EnemyEnum> EnemyByName(std::string_view name);
  static std::string_view NameOf(EnemyEnum enemy);

  // 4 with "Ядро", 3 with "Ускорители", 2 with "Сенсор", else 1.
  static int EquipmentLevel();
  // The row for d = opponent class - equipment level.
  static Difficulty DifficultyFor(int d);
  // Experience a win grants; 0 for the bar's fist fighters.
  static int ExpFor(EnemyEnum enemy);
  // The bar's fist fighters are knocked out and fade; the others bleed.
  static bool FadesOut(EnemyEnum enemy);

  static std::string ClassReturn(int level);

  // The notification after a lost fight; true when an upgrade is missing.
  static bool NeedApgrateClass();

  virtual void Win();
  virtual void Loose();
  // A tap on the opponent (for the sound; the picture does the rest).
  void PlayHit();

  void Awake() override;
  void Update() override;

 private:
  void FindHeroIcon();
  void BuildFight();
  // The hero as the display's icon shows it: the panel covers that icon.
  void ShowHero();
  void DisableClicker();
  void DestroyVoid(bool won);
  void EndFight(bool won);
  Routine Finish();

  Ref<CanvasGroup> _group;
  bool _ended = false;
};
