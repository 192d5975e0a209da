#pragma once
#include "engine/Prefab.h"

// The reward panel as the editor would have it: a dimmed screen, a window
// with the title, the lines and the take button (Esc too).
//
//   RewardsTablo   Image (dim) + CanvasGroup + RewardsTablo
//     Window       ui_panel, centred
//       Title
//       Content    VerticalLayoutGroup: one Line per reward
//       Take       ui_button + Label "Забрать" (Button + KeyBinding Close)
namespace RewardsPrefabs {

Prefab Tablo();
Prefab Line();

}  // namespace RewardsPrefabs
