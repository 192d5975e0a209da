#pragma once
#include "engine/Prefab.h"

// The clicker fight's panel as the editor would have it, full screen on the
// panel canvas:
//
//   Clicker            dimmed location behind, CanvasGroup, Clicker
//     Arena            BloodBoom (splashes are made here, over the picture)
//       Enemy          the opponent's picture: Image, Button, MoveEnemy
//     HeroPlate        the hero's portrait and a copy of the hero icon's bar
//     EnemyPlate       ClikerIconEnemy: icon, bar, class letter
//     NameRole         the opponent's name
//     Hint             "tap the opponent", until the first tap
//     Sounds           hit, win and lose (sound group)
namespace FightPrefabs {

Prefab Panel();
Prefab Blood();

}  // namespace FightPrefabs
