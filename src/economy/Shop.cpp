/*
 * Fills the shop panel and keeps it up to date while it is open. Awake writes the balances, then
 * either stays on the coin page or turns the inventory's items into goods cells kept in ItemsTemp,
 * the list that selection and buying walk later. Page changes go through ShowPage, which keeps the
 * page objects, the tab colours and page_ in step. A balance change takes two stages: CoinsUpdate
 * aims a counter and Update moves its label a step per frame, with the label's own text as the
 * number reached so far.
 */
#include "economy/Shop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "economy/Inventory.h"
#include "economy/ShopItem.h"
#include "economy/ShopItemInfo.h"
#include "engine/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "fights/ClickerIconPlayer.h"
#include "shell/AdaptiveObject.h"
#include "state/SS.h"

namespace {

constexpr float kCell = 130.0f;
constexpr int kCounterFrames = 150;  // a change this big or smaller counts one by one
constexpr Color kTabLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTabDim{0.55f, 0.55f, 0.6f, 1.0f};

// Reads the number back from the label, so the text must stay a plain integer; atoi gives 0 for an
// empty or non-numeric one.
int Shown(const Label& label) { return std::atoi(label.text.c_str()); }

}  // namespace

// A Sale of 0 keeps an item out of ordinary shops, but does not matter for groceries in the
// supermarket.
bool Shop::Listed(const ItemData& item, bool inSupermarket) {
  if (inSupermarket) return item.Grocery;
  return !item.Grocery && item.Sale != 0;
}

// The search starts at the object itself and climbs, so the nearest shop wins.
Shop* Shop::Of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (auto* shop = o->GetComponent<Shop>()) return shop;
  }
  return nullptr;
}

Shop* Shop::Open() {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  for (Shop* shop : scene->FindObjectsOfType<Shop>()) {
    // A closed shop can still be found while its destruction is pending; it must not count as
    // open.
    if (!shop->gameObject().destroyPending()) return shop;
  }
  return nullptr;
}

// Stays null in a shop opened from the inventory, since Awake returns there before the lookup.
Inventory* Shop::inventory() const { return _inventory.get(); }

void Shop::Awake() {
  if (_coinsText) _coinsText->text = std::to_string(ClickerIconPlayer::ActiveHero().Coins);
  if (_gemText) _gemText->text = std::to_string(SS::sv->Gem);
  // In this mode no goods are listed, so ItemsTemp stays empty and the inventory is not looked up.
  if (OpenWithInventory) {
    ShowPage(Page::Coins);
    return;
  }
  ShowPage(Page::Goods);
  _inventory = scene().FindObjectOfType<Inventory>();
  ItemsTemp.clear();
  if (_content) {
    if (auto* grid = _content->GetComponent<GridLayoutGroup>()) {
      const float side = kCell * AdaptiveObject::Delta();
      // Must be set before ListGoods, because FitContent works out the scroll height from the cell
      // size.
      grid->cellSize = {side, side};
    }
  }
  ListGoods();
}

void Shop::ListGoods() {
  if (!_inventory || !_content) return;
  const bool supermarket = SS::sv->CrntLoc == Location::SuperMarket;
  for (const auto& data : _inventory->Items) {
    if (!Listed(*data, supermarket)) continue;
    // Named after its item, so a script can tap it; it reads the item when created.
    Prefab cell{data->Name, [build = _prefabItem.build, data](GameObject& root) {
                  // The template runs first, as it supplies the ShopItem that the next line looks
                  // up.
                  if (build) build(root);
                  if (auto* item = root.GetComponent<ShopItem>()) item->ItemData = data;
                }};
    GameObject* made = scene().Instantiate(cell, _content.get());
    ItemsTemp.emplace_back(made->GetComponent<ShopItem>());
  }
  FitContent();
}

// The scroll view scrolls as far as the rows reach.
void Shop::FitContent() {
  auto* grid = _content->GetComponent<GridLayoutGroup>();
  if (!grid || grid->constraintCount < 1) return;
  const int count = static_cast<int>(ItemsTemp.size());
  // Rounds up so that a part-filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (count + grid->constraintCount - 1) / grid->constraintCount;
  // The last row has no gap below it: 3 rows of 130 with a spacing of 10 need 3 * 140 - 10 = 410.
  // With no items this is minus one gap, which the max below turns into 0.
  const float height = static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) - grid->spacing.y;
  _content->rectTransform().sizeDelta.y = std::max(0.0f, height);
}

// --- pages -------------------------------------------------------------------

void Shop::ShowPage(Page page) {
  page_ = page;
  // Hide first, so a pack on the page shown listens again as it is enabled.
  if (_buyGold && page != Page::Coins) _buyGold->SetActive(false);
  if (_buyGem && page != Page::Gems) _buyGem->SetActive(false);
  if (_buyItem && page != Page::Goods) _buyItem->SetActive(false);
  if (_buyGold && page == Page::Coins) _buyGold->SetActive(true);
  if (_buyGem && page == Page::Gems) _buyGem->SetActive(true);
  if (_buyItem && page == Page::Goods) _buyItem->SetActive(true);
  if (_tabGoods) _tabGoods->color = page == Page::Goods ? kTabLit : kTabDim;
  if (_tabCoins) _tabCoins->color = page == Page::Coins ? kTabLit : kTabDim;
  if (_tabGems) _tabGems->color = page == Page::Gems ? kTabLit : kTabDim;
}

void Shop::Buy_Gold() { ShowPage(Page::Coins); }
void Shop::BuyGem() { ShowPage(Page::Gems); }
void Shop::BuyItem() { ShowPage(Page::Goods); }

// Acts as "back" first: from the coin or gem page of an ordinary shop it returns to the goods, and
// a second call destroys the panel. A shop opened from the inventory has no goods to return to and
// closes at once.
void Shop::Close() {
  if (page_ != Page::Goods && !OpenWithInventory) {
    // Coins may have come from the other pages: the buttons must say so.
    ShowPage(Page::Goods);
    if (_info) _info->UpdateSale();
    return;
  }
  scene().Destroy(&gameObject());
}

// --- counters ----------------------------------------------------------------

void Shop::CoinsUpdate(bool coins) {
  Counter& counter = coins ? coinCounter_ : gemCounter_;
  Label* label = coins ? _coinsText.get() : _gemText.get();
  if (!label) return;
  counter.target = coins ? ClickerIconPlayer::ActiveHero().Coins : SS::sv->Gem;
  // Measured from the number on screen, so a call during a count aims it anew from where it
  // stands.
  const int distance = std::abs(counter.target - Shown(*label));
  // Rounded up to finish within 150 steps: from 400 to 1000 the distance is 600 and the step (600
  // + 149) / 150 = 4. A distance of 0 gives step 0, and the next update ends the count.
  counter.step = (distance + kCounterFrames - 1) / kCounterFrames;
  counter.direction = counter.target >= Shown(*label) ? 1 : -1;
  counter.running = true;
}

void Shop::Update() {
  if (_coinsText) StepCounter(coinCounter_, *_coinsText);
  if (_gemText) StepCounter(gemCounter_, *_gemText);
  // The counters count once a frame, also in a window with nothing else moving.
  if (coinCounter_.running || gemCounter_.running) scene().RequestFrame();
}

// The last step may pass the target: from 0 to 301 the step is 3 and the label reaches 303. The
// comparison therefore follows the direction instead of testing equality, and the next call writes
// the exact target.
void Shop::StepCounter(Counter& counter, Label& label) {
  if (!counter.running) return;
  const int shown = Shown(label);
  const bool reached = counter.direction > 0 ? shown >= counter.target : shown <= counter.target;
  if (reached) {
    label.text = std::to_string(counter.target);
    counter.running = false;
    return;
  }
  label.text = std::to_string(shown + counter.direction * counter.step);
}
