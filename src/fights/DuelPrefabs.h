#pragma once
#include <memory>

#include "engine/Prefab.h"
#include "fights/DuelData.h"

// The duel panel as the editor would have it.
//
//   FightDialog        Image (dim) + CanvasGroup + FightDialog
//     Window           ui_panel, centred
//       Title, Sparring, Hint
//       IconPlayer     FightIcon: ui_fight_frame with the picture, bar, health
//       IconEnemy      the same for the opponent
//       Roulette       duel_wheel + Button + RouletteContent; Segment0..7 under it
//       FocusLine      a gold pointer behind the pointer, lit while a blow is told
//       Pointer        duel_pointer over the wheel's top
//       BttnDialog     ui_button with the message line
//       Leave          no picture: Escape's button (KeyBinding Close) for leaving early
//       Close          ui_button (KeyBinding Close), shown when the duel is over
namespace DuelPrefabs {

Prefab Panel(std::shared_ptr<const DuelData> data);

// A slice's picture holder (the picture is its first child) and the ring
// over the chosen slice.
Prefab SegmentPicture();
Prefab Focus();

}  // namespace DuelPrefabs
