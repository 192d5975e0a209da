#pragma once
#include <map>
#include <string>

#include "state/EnemyEnum.h"
#include "engine/StaticReset.h"
#include "platform/Renderer.h"

// The clicker fight. Only its opponent records are here so far: the
// character manager fills DictEnemy from the configured list when it is
// created, and the fight panel reads it.
class Clicker {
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
  static inline const bool resetRegistered_ = StaticReset::Register([] { DictEnemy.clear(); });
};
