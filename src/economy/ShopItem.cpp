/*
 * Runs one item cell, whose look is set once in Awake and whose tap is routed by
 * Inventory::OpenBool at the moment of the click. In the shop a tap moves the selection marker to
 * this cell and hands the item to the details panel. In the inventory it uses or describes the
 * item, and fish and compass act from a dialog's callback, not in the tap itself. Hooks such as
 * Dialog::Build are tested before use, so an unset one turns the action into nothing.
 */
#include "economy/ShopItem.h"

#include "dialogs/Dialog.h"
#include "economy/Coins.h"
#include "economy/Inventory.h"
#include "economy/PanelCalls.h"
#include "economy/Shop.h"
#include "economy/ShopItemInfo.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/LvlManager.h"
#include "missions/MissionManager.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

constexpr int kCompassCoins = 2500;
constexpr int kCompassExp = 90;

bool WrongSideOfTheMap(Location loc) {
  return loc == Location::Portal || loc == Location::PradatoryPath || loc == Location::PredatoryHome;
}

// The reward of the pirate's ghost: coins with the mission's end, then experience.
void CompassWon() {
  // The coins and the mission's end sit in this reward's callback, the experience in the next
  // one's, so nothing is granted by the call itself.
  PanelCalls::Reward(LaungeSystem::RewardCoins(kCompassCoins), [] {
    if (Coins::MoveCoins) Coins::MoveCoins(kCompassCoins);
    if (MissionManager::Complite) MissionManager::Complite(Mission::КомпасПирата);
  });
  PanelCalls::Reward(LaungeSystem::RewardExp(kCompassExp), [] {
    if (LvlManager::Static) LvlManager::Static->GetExp(kCompassExp);
  });
}

// The plain cell's fight only ends the mission.
void CompassWonPlain() {
  if (MissionManager::Complite) MissionManager::Complite(Mission::КомпасПирата);
  Debug::Log("Миссия завершена");
}

void CloseOpenInventory() {
  Scene* scene = Scene::Active();
  if (!scene) return;
  if (auto* inventory = scene->FindObjectOfType<Inventory>()) inventory->Close();
}

}  // namespace

// ItemData has to be in place before this runs; setting it later does not refresh the cell.
void ShopItem::Awake() {
  if (!ItemData) return;  // a cell without an item shows nothing
  if (_fon) {
    switch (ItemData->Lvl) {
      case 2: _fon->sprite = _green; break;
      case 3: _fon->sprite = _blue; break;
      case 4: _fon->sprite = _purple; break;
      // Class 1 and unknown classes share the gray background.
      default: _fon->sprite = _gray; break;
    }
  }
  if (_icon) _icon->sprite = ItemData->Sprite;
  const bool several = ItemData->Cound > 1;
  if (CoundFrame) CoundFrame->SetActive(several);
  if (CoudText && several) CoudText->text = std::to_string(ItemData->Cound);
  // The owned marker is for the shop only, and for items of which the hero can hold just one.
  if (!Inventory::OpenBool && ItemData->One && Inventory::Contains && Inventory::Contains(ItemData->Name)) {
    MarkOwned(_focus);
  }
}

void ShopItem::MarkOwned(const Prefab& marker) {
  // Awake and ShopItemInfo::Buy may both ask for the marker; the stored reference keeps it to one.
  if (_ownedTemp || !marker.build) return;
  _ownedTemp = scene().Instantiate(marker, &gameObject());
}

void ShopItem::Click() {
  if (!ItemData) return;
  if (Inventory::OpenBool) {
    ClickInInventory();
  } else {
    ClickInShop();
  }
}

void ShopItem::ClickInShop() {
  Shop* shop = Shop::Of(gameObject());
  if (!shop) return;
  // Clears the marker from the whole grid first, so that one cell at most is selected.
  // ShopItemInfo::Buy takes the marker as the selection, so a leftover one would be bought too.
  for (const Ref<ShopItem>& cell : shop->ItemsTemp) {
    if (cell && cell->_focusTemp) scene().Destroy(cell->_focusTemp.get());
    if (cell) cell->_focusTemp = nullptr;
  }
  if (_focusPrefab.build) _focusTemp = scene().Instantiate(_focusPrefab, &gameObject());
  // Passes on the cell's own background, so the details show the same class colour.
  if (shop->_info) shop->_info->Click(ItemData, _fon ? _fon->sprite : _gray);
}

void ShopItem::ClickInInventory() {
  const std::string& name = ItemData->Name;
  if (name == "Рыба") {
    UseFish("РыбаВопрос", "Рыба", 0.2f);
  } else if (name == "Рак") {
    // Without the mission at this step the compass falls through to its description.
    UseFish("РакВопрос", "Рак", 0.5f);
  } else if (name == "Компас" && MissionManager::CrntStep && MissionManager::CrntStep(Mission::КомпасПирата, 1)) {
    UseCompass(true);
  } else {
    Describe(*ItemData);
  }
}

void ShopItem::UseFish(const std::string& dialog, const std::string& item, float heal) {
  if (!Dialog::BuildWithDic) return;
  // The item is removed and the healing given in the callback only. Name and amount are captured
  // by value, as the callback may run after this call has returned.
  Dialog::BuildWithDic(dialog, [item, heal] {
    if (Inventory::Remove) Inventory::Remove(item);
    ClickerIconPlayer::GetHP(heal);
  });
}

// The answer depends on the location: one refusal for the far side of the map, the fight offer in
// the north, and elsewhere a refusal from the inventory's cell but silence from the plain one.
void ShopItem::UseCompass(bool checkMission) {
  if (!Dialog::Build || !Dialog::BuildWithDic) return;
  const Location here = SS::sv->CrntLoc;
  if (WrongSideOfTheMap(here)) {
    Dialog::Build("НеТаЛокация");
  } else if (here == Location::North) {
    Dialog::BuildWithDic("ТаЛокация", [checkMission] {
      if (checkMission) CloseOpenInventory();
      // The same flag picks the outcome: true pays coins and experience, false only completes the
      // mission.
      PanelCalls::Clicker(EnemyEnum::ДухПирата, checkMission ? CompassWon : CompassWonPlain);
    });
  } else if (checkMission) {
    Dialog::Build("ВообщеМимо");
  }
}

void ShopItem::Describe(const ::ItemData& data) {
  const std::string text = data.DescriptionInLang();
  // A description of nothing but blanks opens no notification.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  if (Dialog::Notification) Dialog::Notification(text);
}
