/*
 * Shows the goods item last tapped and carries out its purchase. Click stores the item and fills
 * the panel, then ShowButtons weighs it against the hero's class and coins to choose a button. Buy
 * works from the cells that carry a selection marker, not from the stored item, so the marker and
 * the panel have to change together. After a purchase the panel is emptied and the shop's coin
 * counter starts towards the new balance.
 */
#include "economy/ShopItemInfo.h"

#include "economy/Coins.h"
#include "economy/Inventory.h"
#include "economy/Shop.h"
#include "economy/ShopItem.h"
#include "engine/Scene.h"
#include "fights/ClickerIconPlayer.h"
#include "shell/LaungeSystem.h"

namespace {

struct Upgrade {
  const char* name;
  float health;
  float damage;
};
// The gains are added to the hero's ratings as they stand, not as percentages, and are found by
// exact item name.
constexpr Upgrade kUpgrades[] = {
    {"Сенсор", 0.1f, 0.17f},
    {"Ускорители", 0.3f, 0.2f},
    {"Ядро", 0.3f, 0.3f},
};

bool Held(const std::string& name) { return Inventory::Contains && Inventory::Contains(name); }

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Adds the gain again on each call, so it must run once per purchase.
void ShopItemInfo::ApplyUpgrade(const std::string& name) {
  for (const Upgrade& upgrade : kUpgrades) {
    if (name != upgrade.name) continue;
    auto& hero = ClickerIconPlayer::ActiveHero();
    hero.StatHealth += upgrade.health;
    hero.StatDamage += upgrade.damage;
  }
}

void ShopItemInfo::Awake() { Clear(); }

void ShopItemInfo::Clear() {
  _itemData = nullptr;
  SetShown(_bttnGreen, false);
  SetShown(_bttnGray, false);
  if (_name) _name->gameObject().SetActive(false);
  SetShown(_item, false);
  if (_description) _description->gameObject().SetActive(false);
}

// A null item leaves the previous selection on show.
void ShopItemInfo::Click(const std::shared_ptr<ItemData>& item, const std::string& background) {
  if (!item) return;
  _itemData = item;
  if (_name) _name->gameObject().SetActive(true);
  SetShown(_item, true);
  if (_description) _description->gameObject().SetActive(true);
  if (_itemSprite) _itemSprite->sprite = item->Sprite;
  if (_bgColor) _bgColor->sprite = background;
  if (_name) {
    switch (item->Lvl) {
      case 1: _name->color = _nameColorGray; break;
      case 2: _name->color = _nameColorGreen; break;
      case 3: _name->color = _nameColorBlue; break;
      case 4: _name->color = _nameColorPurple; break;
      default: break;  // an unknown class keeps the colour it had
    }
    _name->text = item->NameInLang();
  }
  if (_description) _description->text = item->DescriptionInLang();
  ShowButtons();
}

void ShopItemInfo::UpdateSale() {
  // ShowButtons dereferences the item, so an empty panel has to be caught here; Shop::Close calls
  // this even when nothing is chosen.
  if (!_itemData || !_item || !_item->activeSelf()) {
    SetShown(_bttnGreen, false);
    SetShown(_bttnGray, false);
    return;
  }
  ShowButtons();
}

void ShopItemInfo::ShowButtons() {
  // Both are hidden first, so that a single-copy item already held ends up with no button.
  SetShown(_bttnGreen, false);
  SetShown(_bttnGray, false);
  if (_itemData->One && Held(_itemData->Name)) return;  // nothing more to buy
  const auto& hero = ClickerIconPlayer::ActiveHero();
  const std::string price = std::to_string(_itemData->Sale);
  // Equality is enough: a class 2 hero with 500 coins can buy a class 2 item priced 500.
  if (hero.LVL >= _itemData->Lvl && hero.Coins >= _itemData->Sale) {
    SetShown(_bttnGreen, true);
    if (_greenText) _greenText->text = price;
  } else {
    SetShown(_bttnGray, true);
    // Class first: coins will not help a hero of too low a class.
    const bool classTooLow = hero.LVL < _itemData->Lvl;
    // For a class 1 hero and a class 3 item the text names class 3 without a coin, however many
    // coins the hero has.
    if (_grayText) _grayText->text = classTooLow ? LaungeSystem::ClassLetter(_itemData->Lvl) + " class" : price;
    // The coin beside the text belongs to a price, not to a class.
    GameObject* coin = _bttnGray ? _bttnGray->FindChild("Icon") : nullptr;
    if (coin) coin->SetActive(!classTooLow);
  }
  _saleBufer = _itemData->Sale;
  _lvlBufer = _itemData->Lvl;
}

// Does not check class or price again: it relies on ShowButtons showing the green button only when
// both suffice.
void ShopItemInfo::Buy() {
  if (!_shop) return;
  for (const Ref<ShopItem>& cell : _shop->ItemsTemp) {
    if (!cell || !cell->_focusTemp || !cell->ItemData) continue;
    const ItemData& data = *cell->ItemData;
    if (Inventory::IsUpgrade(data.Name)) ApplyUpgrade(data.Name);
    scene().Destroy(cell->_focusTemp.get());
    // Dropped at once, so that a later Buy does not take this cell as selected again.
    cell->_focusTemp = nullptr;
    if (Inventory::Add) Inventory::Add(data.Name);
    if (data.One) cell->MarkOwned(_focus);
    if (Coins::MoveCoins) {
      Coins::MoveCoins(-data.Sale);
    } else {
      // Without the hook the price is still taken, straight from the hero's coins.
      ClickerIconPlayer::ActiveHero().Coins -= data.Sale;
    }
  }
  Clear();
  _shop->CoinsUpdate(true);
}
