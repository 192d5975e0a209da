#pragma once
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/Label.h"

// A pack of gems bought with money through the store.
class BuyGem : public Component {
 public:
  // --- configured by the shop template ---
  int _value = 0;        // gems given
  float _price = 0.0f;   // US dollars, only shown
  int _indexBuyId = 0;   // into the store's products
  Ref<Label> _textValue;

  // The pack's button.
  void Buy();

  // Pays every completed purchase of these packs, once, whether or not a
  // shop is open when the store reports it. Calling it again replaces the
  // packs (a scene composed anew), it never adds a second payer.
  static void PayPurchases(std::vector<ShopData::GemPack> packs, std::vector<std::string> productIds);

  // "US $0.99"
  static std::string PriceText(float price);

  void Awake() override;

 private:
  void Purchased(const std::string& productId);

  Ref<Label> _textPrice;  // our first child's
  // A destroyed pack stops listening with it.
  ScopedConnection<std::string> _purchase;

  static inline ScopedConnection<std::string> payer_;
  static inline const bool resetRegistered_ = StaticReset::Register([] { payer_.Disconnect(); });
};
