/*
 * Reads the shop's JSON once and adds every problem found to the shared Report, so one run lists
 * them all. Only a file that cannot be opened, or whose text is not an object, ends the check
 * early. The product list is gone through before the gem packs, because its length bounds the
 * Index each gem pack may hold.
 */
#include "lint/ShopChecks.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace json_look;

namespace {

constexpr const char* kFile = "data/shop.json";

std::optional<Json> Read(const AssetTree& tree, Report& report) {
  std::ifstream in(tree.root / kFile);
  if (!in) {
    report.Add(kFile, "missing (the shop has no packs without it)");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad syntax comes back as a discarded value, which the next test catches
  // together with valid JSON that is no object.
  Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    report.Add(kFile, "not a JSON object");
    return std::nullopt;
  }
  return json;
}

std::string Where(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Value above 0 and Price of 0 or more, as the game keeps a pack.
void ValueAndPrice(const std::string& where, const Json& pack, Report& report) {
  if (auto value = Whole(kFile, where, pack, "Value", report); value && *value <= 0) {
    report.Add(kFile, At(where) + "Value must be above 0");
  }
  // The key is tested before it is read, since [] on a const object must not be given a missing
  // key. Fractions pass, and so does 0.
  if (!pack.contains("Price") || !pack["Price"].is_number()) {
    report.Add(kFile, At(where) + "Price must be a number");
  } else if (pack["Price"].get<double>() < 0) {
    report.Add(kFile, At(where) + "Price must not be negative");
  }
}

// Returns the length of the list, counting entries with a bad or repeated Id too, because a gem
// pack's Index is a position in it. Without a list the result is 0, and then no Index can be
// valid.
std::size_t Products(const Json& shop, Report& report) {
  const Json* products = List(kFile, "", shop, "Products", report);
  if (!products) return 0;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < products->size(); ++i) {
    const std::string where = Where("Products", i);
    UnknownKeys(kFile, where, (*products)[i], {"Id"}, report);
    auto id = Text(kFile, where, (*products)[i], "Id", report);
    if (id && id->empty()) report.Add(kFile, At(where) + "Id is empty");
    // An empty Id never enters the set, so two of them are reported as empty and not as repeats.
    if (id && !id->empty() && !seen.insert(*id).second) report.Add(kFile, At(where) + "Id " + *id + " is listed twice");
  }
  return products->size();
}

void CoinPacks(const Json& shop, Report& report) {
  const Json* packs = List(kFile, "", shop, "CoinPacks", report);
  if (!packs) return;
  int free = 0;
  for (std::size_t i = 0; i < packs->size(); ++i) {
    const std::string where = Where("CoinPacks", i);
    const Json& pack = (*packs)[i];
    UnknownKeys(kFile, where, pack, {"Value", "Price", "Free", "Sprite"}, report);
    ValueAndPrice(where, pack, report);
    Text(kFile, where, pack, "Sprite", report);
    if (auto isFree = Flag(kFile, where, pack, "Free", report); isFree && *isFree) ++free;
  }
  // Counted over the whole list, so no free pack and two free packs both fail, and an empty list
  // is reported with 0 found.
  if (free != 1) report.Add(kFile, "CoinPacks: exactly one pack must be Free (the advert's), found " + std::to_string(free));
}

void GemPacks(const Json& shop, std::size_t products, Report& report) {
  const Json* packs = List(kFile, "", shop, "GemPacks", report);
  if (!packs) return;
  for (std::size_t i = 0; i < packs->size(); ++i) {
    const std::string where = Where("GemPacks", i);
    const Json& pack = (*packs)[i];
    UnknownKeys(kFile, where, pack, {"Value", "Price", "Index", "Sprite"}, report);
    ValueAndPrice(where, pack, report);
    Text(kFile, where, pack, "Sprite", report);
    auto index = Whole(kFile, where, pack, "Index", report);
    // Positions start at 0: with 3 products, 0 to 2 pass and 3 is reported.
    if (index && (*index < 0 || static_cast<std::size_t>(*index) >= products)) {
      report.Add(kFile, At(where) + "Index " + std::to_string(*index) + " names no product (there are " +
                            std::to_string(products) + ")");
    }
  }
}

}  // namespace

void CheckShop(const AssetTree& tree, Report& report) {
  const std::optional<Json> shop = Read(tree, report);
  if (!shop) return;
  UnknownKeys(kFile, "", *shop, {"Products", "CoinPacks", "GemPacks"}, report);
  const std::size_t products = Products(*shop, report);
  CoinPacks(*shop, report);
  GemPacks(*shop, products, report);
}
