#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class Inventory;
class ShopItem;
class ShopItemInfo;

// The shop panel: goods for coins, coin packs for gems (and free coins for
// an advert), gem packs for money. Location scripts open it on the goods
// page, the inventory's coin counter on the coin page.
class Shop : public Component {
 public:
  enum class Page { Goods, Coins, Gems };

  // Raised after gems change, so that every coin pack re-evaluates its
  // button. One event for the whole process: packs of a later shop join it.
  static Event<>& UpdateButtonGem() {
    static Event<> event;
    return event;
  }

  // Set by the panel factory before the shop is created.
  bool OpenWithInventory = false;

  // --- configured by the shop template ---
  Ref<GameObject> _buyGold, _buyGem, _buyItem;  // the coin, gem and goods pages
  Ref<Label> _coinsText, _gemText;
  Prefab _prefabItem;  // a goods cell (ShopItem)
  Ref<GameObject> _content;  // the goods grid
  Ref<ShopItemInfo> _info;
  Ref<Image> _tabGoods, _tabCoins, _tabGems;  // the current page's tab is lit

  std::vector<Ref<ShopItem>> ItemsTemp;

  // Page buttons.
  void Buy_Gold();
  void BuyGem();
  void BuyItem();
  void Close();
  // Counts the coin counter (true) or the gem counter (false) to the current value.
  void CoinsUpdate(bool coins);

  Page page() const { return page_; }
  Inventory* inventory() const;

  // The shop a pack or a cell belongs to (null outside one).
  static Shop* Of(const GameObject& object);
  // The shop on screen, if any.
  static Shop* Open();

  // Whether an item is offered here (the supermarket sells groceries, every
  // other shop the priced rest).
  static bool Listed(const struct ItemData& item, bool inSupermarket);

  void Awake() override;
  void Update() override;

 private:
  struct Counter {
    bool running = false;
    int target = 0;
    int step = 0;
    int direction = 1;
  };
  void ShowPage(Page page);
  void ListGoods();
  void FitContent();
  static void StepCounter(Counter& counter, Label& label);

  Page page_ = Page::Goods;
  Counter coinCounter_, gemCounter_;
  Ref<Inventory> _inventory;
};
