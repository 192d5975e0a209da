#pragma once
#include <map>
#include <string>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "state/EnemyEnum.h"
#include "engine/StaticReset.h"
#include "platform/Renderer.h"

// The clicker fight. Only its opponent records and the settings of the next
// fight are here so far: the character manager fills DictEnemy from the
// configured list when it is created, the panel factory sets the next
// fight's opponent and callbacks, and the fight panel reads them.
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

  static inline std::map<EnemyEnum, Enemy> DictEnemy;

  // --- the next fight, set by the panel factory ---
  static inline EnemyEnum EnemyName = EnemyEnum::EnemyPortal;
  static inline bool NoJump = false;  // the fight does not refresh the location when it ends
  static inline DelegateVoid WinDel;
  static inline DelegateVoid LoseDel;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    DictEnemy.clear();
    EnemyName = EnemyEnum::EnemyPortal;
    NoJump = false;
    WinDel = nullptr;
    LoseDel = nullptr;
  });

  // The hero's bar ran out. The fight panel itself comes with the fights;
  // until then a lost fight only runs its callback.
  virtual void Loose() {
    if (LoseDel) LoseDel();
  }
};
