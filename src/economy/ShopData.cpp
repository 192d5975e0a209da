/*
 * Loads the shop's catalogue from one file as three lists, with a check per record that logs the
 * reason for a refusal. Products are read first, because the gem packs are checked against how
 * many of them were accepted.
 */
#include "economy/ShopData.h"

#include "engine/Debug.h"
#include "engine/RecordList.h"

namespace {

constexpr const char* kMissing = "Нет файла магазина";

template <typename T>
bool NotNegative(const T& pack, const std::string& where) {
  // A Value of 0 is refused, while a Price of 0 passes.
  if (pack.Value > 0 && pack.Price >= 0) return true;
  Debug::LogError(where + ": a pack needs a positive Value and a Price of 0 or more");
  return false;
}

}  // namespace

ShopData ShopData::Load(const std::filesystem::path& file) {
  ShopData data;
  for (const auto& product : ReadRecordList<Product>(file, "Products", kMissing, [](const Product& p, const std::string& where) {
         if (!p.Id.empty()) return true;
         Debug::LogError(where + ": a product without an Id");
         return false;
       })) {
    data.ProductIds.push_back(product->Id);
  }
  for (const auto& pack : ReadRecordList<CoinPack>(file, "CoinPacks", kMissing, NotNegative<CoinPack>)) {
    data.CoinPacks.push_back(*pack);
  }
  // Index is a position among the accepted products: with 3 of them, 0 to 2 pass and 3 is refused.
  const auto products = static_cast<int>(data.ProductIds.size());
  auto sold = [products](const GemPack& pack, const std::string& where) {
    if (!NotNegative(pack, where)) return false;
    if (pack.Index >= 0 && pack.Index < products) return true;
    Debug::LogError(where + ": Index " + std::to_string(pack.Index) + " names no product");
    return false;
  };
  for (const auto& pack : ReadRecordList<GemPack>(file, "GemPacks", kMissing, sold)) data.GemPacks.push_back(*pack);
  return data;
}
