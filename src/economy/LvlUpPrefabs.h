#pragma once
#include <array>
#include <string>

#include "engine/Prefab.h"

// The level panel as the editor would have it.
//
//   lvlUpPanel      Image (dim) + CanvasGroup + lvlUpPanel
//     Window        ui_panel, centred
//       Title       the hero's name (the sheet)
//       Badge       ui_class_badge with the class letter and "level up" caption (the celebration)
//       Stats       five rating rows and the four upgrade pictures (the sheet)
//       Classes     C B A S, each under its lock
//       Continue    ui_button (Button + KeyBinding Close)
//       BttnPreferens  ui_settings: opens the settings panel over this one
namespace LvlUpPrefabs {

Prefab Panel();

// The pictures of the four upgrade parts, from the item catalogue (set by
// the scene composition; empty ones show nothing).
void SetUpgradeSprites(const std::array<std::string, 4>& sprites);

}  // namespace LvlUpPrefabs
