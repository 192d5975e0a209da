#pragma once

// Where the player's menus sit among the canvases of both scenes: above
// the dialog box (100), the fades (200) and the local advert (300), below
// the loading panels (400), which must cover everything while a scene
// changes. A panel another comfort opens over a menu (the settings from
// the title) goes above kMenuOrder.
namespace ComfortLayers {
inline constexpr int kCornerOrder = 150;  // the game menu's corner button, above the dialog box
inline constexpr int kMenuOrder = 350;
inline constexpr int kOverMenuOrder = 360;  // the reader's panels opened while a menu is up
inline constexpr const char* kMenuCanvas = "ComfortsCanvas";
inline constexpr const char* kCornerCanvas = "ComfortsCorner";
}  // namespace ComfortLayers
