/*
 * Checks the item list in three passes that share only the parsed JSON in tree.novel.items.
 * CheckItemRecords judges each record alone and is the pass that reports wrong types.
 * CheckItemCatalogue and CheckItemBudget compare the list with the story tables; they test types
 * themselves and quietly skip what they cannot read, so a malformed value is not reported again.
 * None of them needs another to have run first, and all return at once when the file has no parsed
 * JSON.
 */
#include "lint/ItemChecks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "common/ToolText.h"
#include "lint/StoryTable.h"

using namespace json_look;

namespace {

// These match the file's own spelling, "Cound" and "Descroption" included; changing one here alone
// would turn the key in the records into an unknown one.
const std::vector<std::string_view> kItemKeys = {
    "Name",   "Cound",          "Grocery",        "One",           "NameRus", "NameEng", "NamePor",
    "Sprite", "DescroptionRus", "DescroptionEng", "DescroptionPor", "Lvl",     "Sale"};

// Also called for records that are not objects, so the type is tested before the key lookup; such
// a record is labelled by its index alone.
std::string Where(const Json& items, std::size_t i) {
  std::string where = "Items[" + std::to_string(i) + "]";
  const Json& record = items[i];
  if (record.is_object() && record.contains("Name") && record["Name"].is_string()) {
    where += " (" + tool_text::Quoted(record["Name"].get<std::string>()) + ")";
  }
  return where;
}

// True for an empty string too, since the search then finds nothing.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A description shown in one language and blank in another reads as a bug:
// blank means "no description", so the three agree.
void Descriptions(const std::string& file, const std::string& where, const Json& record, Report& report) {
  std::vector<std::pair<std::string, bool>> blank;
  for (const char* key : {"DescroptionRus", "DescroptionEng", "DescroptionPor"}) {
    if (auto text = Text(file, where, record, key, report)) blank.emplace_back(key, Blank(*text));
  }
  // Fewer than three entries means some description could not be read as text. The languages are
  // then not compared.
  if (blank.size() != 3) return;
  // With Rus "Old key", Eng " " and Por "", one text is filled, so Eng and Por are both reported.
  // Three blanks agree with each other and pass.
  const bool any = std::any_of(blank.begin(), blank.end(), [](const auto& b) { return !b.second; });
  if (!any) return;
  for (const auto& [key, isBlank] : blank) {
    if (isBlank) report.Add(file, At(where) + key + " is empty while another language has a description");
  }
}

// The result points into the tree's JSON and is not owned by the caller; null means there is no
// list to walk.
const Json* ItemList(const AssetTree& tree, Report& report) {
  const JsonFile& f = tree.novel.items;
  if (!f.json) return nullptr;
  return List(f.file, "", *f.json, "Items", report);
}

}  // namespace

void CheckItemRecords(const AssetTree& tree, Report& report) {
  const std::string& file = tree.novel.items.file;
  if (!tree.novel.items.json) return;
  UnknownKeys(file, "", *tree.novel.items.json, {"Items"}, report);
  const Json* items = ItemList(tree, report);
  if (!items) return;
  // Name to the index of the first record using it, so a third copy is also reported against the
  // first.
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < items->size(); ++i) {
    const Json& record = (*items)[i];
    const std::string where = Where(*items, i);
    if (!record.is_object()) {
      report.Add(file, where + ": must be an object");
      continue;
    }
    UnknownKeys(file, where, record, kItemKeys, report);
    if (auto name = Text(file, where, record, "Name", report)) {
      if (name->empty()) report.Add(file, where + ": Name is empty (items are known by their name)");
      auto [it, added] = first.emplace(*name, i);
      // Empty names enter the map as well, but are left out here: they already have their own
      // report and would otherwise get a second one as repeats.
      if (!added && !name->empty()) {
        report.Add(file, where + ": Name is used again (first at Items[" + std::to_string(it->second) +
                             "]); the item would be drawn twice");
      }
    }
    Whole(file, where, record, "Cound", report);
    Flag(file, where, record, "Grocery", report);
    Flag(file, where, record, "One", report);
    ThreeLanguages(file, where, record, "Name", report);
    Descriptions(file, where, record, report);
    if (auto sprite = Text(file, where, record, "Sprite", report)) {
      if (!tree.HasPicture(*sprite)) {
        report.Add(file, where + ": Sprite " + tool_text::Quoted(*sprite) + " names no picture (no pictures/" +
                             *sprite + ".svg or .png)");
      }
    }
    if (auto lvl = Whole(file, where, record, "Lvl", report); lvl && (*lvl < 1 || *lvl > 4)) {
      report.Add(file, where + ": Lvl " + std::to_string(*lvl) + " is not a class (1 C, 2 B, 3 A, 4 S)");
    }
    // A Sale of 0 passes at this point; whether such an item can still be bought is judged in
    // CheckItemCatalogue.
    if (auto sale = Whole(file, where, record, "Sale", report); sale && *sale < 0) {
      report.Add(file, where + ": Sale " + std::to_string(*sale) + " is below 0 (buying would pay the player)");
    }
  }
}

void CheckItemCatalogue(const AssetTree& tree, Report& report) {
  const std::string& file = tree.novel.items.file;
  if (!tree.novel.items.json) return;
  // Looked up by hand and not through ItemList, which would report a bad list a second time.
  const Json* items = tree.novel.items.json->contains("Items") ? &(*tree.novel.items.json)["Items"] : nullptr;
  if (!items || !items->is_array()) return;  // reported by the record checks
  std::map<std::string, const Json*> byName;
  for (const Json& record : *items) {
    if (record.is_object() && record.contains("Name") && record["Name"].is_string()) {
      // With a repeated name the first record stays, and its Sale and Grocery are the ones judged
      // below. The pointers refer to the tree's own JSON, which does not change during the check.
      byName.emplace(record["Name"].get<std::string>(), &record);
    }
  }
  for (std::string_view name : story::ItemNames()) {
    if (!byName.count(std::string(name))) {
      report.Add(file, "no item " + tool_text::Quoted(name) +
                           " (the story gives, tests or sells it; without a record it has no cell and no name)");
    }
  }
  for (std::string_view name : story::BoughtItems()) {
    auto it = byName.find(std::string(name));
    if (it == byName.end()) continue;
    const Json& record = *it->second;
    // Either route is enough: Grocery true with Sale 0 passes, and so does Grocery false with Sale
    // 30. A value of the wrong type counts as not set, so an item with Sale "30" and no Grocery is
    // reported as on sale nowhere.
    const bool grocery = record.contains("Grocery") && record["Grocery"].is_boolean() && record["Grocery"].get<bool>();
    const bool priced = record.contains("Sale") && record["Sale"].is_number_integer() &&
                        record["Sale"].get<std::int64_t>() > 0;
    if (!grocery && !priced) {
      report.Add(file, tool_text::Quoted(name) +
                           " is on sale nowhere (not a grocery, Sale 0) and nothing in the story gives it");
    }
  }
}

void CheckItemBudget(const AssetTree& tree, Report& report) {
  const std::string& file = tree.novel.items.file;
  if (!tree.novel.items.json || !tree.novel.items.json->contains("Items")) return;
  const Json& items = (*tree.novel.items.json)["Items"];
  if (!items.is_array()) return;
  // A silent reader: a missing or non-integer value gives nullopt and no report.
  auto whole = [](const Json& record, const char* key) -> std::optional<std::int64_t> {
    if (!record.contains(key) || !record[key].is_number_integer()) return std::nullopt;
    return record[key].get<std::int64_t>();
  };
  // Both maps are filled by the same step, so a hero with a total also has the list of purchases
  // that explains it.
  std::map<story::Hero, std::int64_t> spent;
  std::map<story::Hero, std::string> list;
  for (const story::Purchase& p : story::MainLinePurchases()) {
    const Json* record = nullptr;
    for (const Json& r : items) {
      if (r.is_object() && r.contains("Name") && r["Name"].is_string() && r["Name"].get<std::string>() == p.item) {
        record = &r;
        break;
      }
    }
    if (!record) continue;  // reported by the catalogue check
    const auto sale = whole(*record, "Sale");
    const auto lvl = whole(*record, "Lvl");
    // Anyone but Tarvik is printed as Voviz, here and in the final loop, so a further hero would
    // need both places changed.
    const char* hero = p.hero == story::Hero::Tarvik ? "Tarvik" : "Voviz";
    // Tested before the price, so an item without a readable Sale still has its class checked. A
    // class equal to the level passes: class 2 at level 2 is fine, class 3 is not.
    if (lvl && *lvl > p.level) {
      report.Add(file, tool_text::Quoted(p.item) + " is class " + std::to_string(*lvl) + ", but " + hero +
                           " must buy it at level " + std::to_string(p.level) + " (the shop refuses a higher class)");
    }
    if (!sale) continue;
    // A price of 40 bought 3 times adds 120, and the item's name joins the list followed by " x3".
    spent[p.hero] += *sale * p.count;
    list[p.hero] += (list[p.hero].empty() ? "" : ", ") + std::string(p.item) +
                    (p.count > 1 ? " x" + std::to_string(p.count) : "");
  }
  for (const auto& [hero, coins] : spent) {
    // Spending exactly the starting coins is allowed; one coin more is reported.
    if (coins > story::kStartCoins) {
      report.Add(file, std::string(hero == story::Hero::Tarvik ? "Tarvik" : "Voviz") + "'s main story buys " +
                           list[hero] + " for " + std::to_string(coins) + " coins, more than the " +
                           std::to_string(story::kStartCoins) + " a hero starts with (it pays none on the way)");
    }
  }
}
