#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFields.h"

// What the shop sells for gems and for money, as data/shop.json authors it.
struct ShopData {
  // A pile of coins for gems; the free one is paid for by watching an advert.
  struct CoinPack {
    int Value = 0;  // coins given
    int Price = 0;  // gems asked
    bool Free = false;
    std::string Sprite;
    JSON_FIELDS(CoinPack, Value, Price, Free, Sprite)
  };
  // Gems for real money through the store.
  struct GemPack {
    int Value = 0;       // gems given
    float Price = 0.0f;  // US dollars, only shown
    int Index = 0;       // into Products
    std::string Sprite;
    JSON_FIELDS(GemPack, Value, Price, Index, Sprite)
  };
  struct Product {
    std::string Id;
    JSON_FIELDS(Product, Id)
  };

  std::vector<CoinPack> CoinPacks;  // in the order shown, the free one among them
  std::vector<GemPack> GemPacks;
  std::vector<std::string> ProductIds;

  // Bad records are logged and left out; a gem pack whose index has no
  // product is dropped too, since it could never be paid.
  static ShopData Load(const std::filesystem::path& file);
};
