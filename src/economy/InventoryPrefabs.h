#pragma once
#include "engine/Prefab.h"

class GameObject;
class Inventory;

// The inventory's parts as the editor would have them. The button sits at
// the display's bottom right; the list panel, the coin counter and the cells
// are made under it while it is open, the close button under the inventory
// canvas.
//
//   _inventory       Button + Inventory (transparent rect)
//     Icon           hud_inventory
//     _nofifi        ui_badge_new, top right
//     Scroll         ui_panel + CanvasGroup, above the button      (while open)
//       Viewport     ScrollRect + RectMask
//         Grid       GridLayoutGroup of ShopItem cells
//       Title
//     Coins          the coin counter left of the button             (while open)
namespace InventoryPrefabs {

inline constexpr float kButtonSize = 128.0f;
inline constexpr float kEdge = 24.0f;
inline constexpr float kCell = 150.0f;
inline constexpr float kCellGap = 16.0f;
inline constexpr int kColumns = 5;

// Fills the inventory button's object (call while composing).
void BuildButton(GameObject& button, Inventory& inventory);

Prefab Scroll();
Prefab Cell();
Prefab CoinsCounter();
Prefab CloseButton();

// Makes the grid's content as tall as its rows (the scroll view needs it).
void FitGrid(GameObject& grid);

}  // namespace InventoryPrefabs
