#pragma once
#include <memory>

#include "economy/ShopData.h"
#include "engine/Prefab.h"

// The shop panel as the editor would have it. Every object a player taps
// has a name a script can use:
//
//   Shop               Shop (dimmed full screen)
//     Window           ui_panel
//       BttnGoods, BttnCoins, BttnGems   the page tabs
//       CoinsCounter, GemsCounter        the two counters at the top
//       BttnClose
//       Goods          the goods page: Viewport/Grid of cells named after
//                      their items, and Info (ShopItemInfo) with BttnBuy
//                      (green) and BttnNoBuy (gray)
//       Coins          coin packs: cards whose buttons are BuyGold, the free
//                      card's button AdsButton
//       Gems           gem packs: cards whose buttons are BuyGem
namespace ShopPrefabs {

inline constexpr int kColumns = 5;
inline constexpr float kCellGap = 12.0f;

Prefab Panel(std::shared_ptr<const ShopData> data);
// A goods cell: the inventory's cell with the shop's two markers.
Prefab Cell();

}  // namespace ShopPrefabs
