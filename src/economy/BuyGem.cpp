#include "economy/BuyGem.h"

#include <charconv>

#include "economy/Shop.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/StoreService.h"
#include "state/SS.h"

// to_chars writes the shortest digits that read back as the same float, without a terminating
// zero, so the end pointer bounds the string: 0.99f gives 0.99 and 5.0f gives 5.
std::string BuyGem::PriceText(float price) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, price).ptr;
  return "US $" + std::string(buffer, end);
}

// The lambda owns its copies of the packs and ids, so it needs no shop object to exist when a
// purchase completes.
void BuyGem::PayPurchases(std::vector<ShopData::GemPack> packs, std::vector<std::string> productIds) {
  payer_ = ScopedConnection<std::string>(
      StoreService::PurchaseCompleted(), [packs = std::move(packs), ids = std::move(productIds)](const std::string& id) {
        for (const ShopData::GemPack& pack : packs) {
          // A pack's Index is a position in the id list; a pack whose Index falls outside the list
          // is skipped.
          if (pack.Index < 0 || pack.Index >= static_cast<int>(ids.size()) || ids[pack.Index] != id) continue;
          // Cuts the four characters "US $", leaving the bare number for the log.
          std::string price = PriceText(pack.Price).substr(4);
          Debug::Log("Потрачено " + price + " баксов");
          SS::sv->Gem += pack.Value;
          return;  // one purchase, one payment
        }
      });
}

void BuyGem::Awake() {
  GameObject& self = gameObject();
  if (self.childCount() > 0) _textPrice = self.GetChild(0)->GetComponent<Label>();
  if (_textValue) _textValue->text = std::to_string(_value);
  if (_textPrice) _textPrice->text = PriceText(_price);
  Ref<BuyGem> me = this;
  // Each pack hears of every completed purchase, so Purchased compares the id with its own before
  // refreshing the shop.
  _purchase = ScopedConnection<std::string>(StoreService::PurchaseCompleted(), [me](const std::string& id) {
    if (me) me->Purchased(id);
  });
}

void BuyGem::Buy() {
  if (StoreService* store = StoreService::Active()) {
    store->BuyProductID(_indexBuyId);
  } else {
    Debug::LogWarning("Нет магазина платформы: покупка не начата");
  }
}

// The gems were paid by the payer; the pack only shows them arriving.
void BuyGem::Purchased(const std::string& productId) {
  StoreService* store = StoreService::Active();
  if (!store) return;
  const auto& ids = store->ProductIds();
  if (_indexBuyId < 0 || _indexBuyId >= static_cast<int>(ids.size()) || ids[_indexBuyId] != productId) return;
  if (Shop* shop = Shop::Of(gameObject())) shop->CoinsUpdate(false);
}
