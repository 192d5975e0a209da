#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the story's location scripts expect of the data, in one table the
// lint reads: the scripts themselves arrive location by location, and until
// they do this is the promise the layouts, items and missions must keep.
// Each row is copied from the script's own fields and handlers; change the
// row together with the script.
namespace story {

inline constexpr int kLocationCount = 25;  // Start = 0 ... Kagiyar = 24
inline constexpr int kMissionCount = 14;   // LostIdentity = 0 ... КоролеваПауков = 13

struct LocationRow {
  std::string_view name;                      // the Location enumerator, also the layout's file stem
  std::vector<std::string_view> fields;       // layout objects the script reaches through a field
  std::vector<std::string_view> handlers;     // the script's click handlers a layout object may call
};

// Indexed by the Location value.
const std::array<LocationRow, kLocationCount>& Locations();

// The Location value of an enumerator name, exactly as written.
std::optional<int> LocationByName(std::string_view name);

// "Velgrad (4)", or "location 31" for a number no location has.
std::string LocationLabel(int value);

enum class Hero { Tarvik = 0, Voviz = 1, Either = 2 };

struct MissionRow {
  std::string_view name;  // the Mission enumerator
  Hero hero;              // who plays it: its steps are listed for that hero only
  int steps;              // the highest step the scripts and the arcade test or set, plus one
};

// Indexed by the Mission value.
const std::array<MissionRow, kMissionCount>& Missions();

// "Kep_3lvl_DarkHero (2)", or "mission 20" for a number no mission has.
std::string MissionLabel(int value);

// Every item name a location script, the slider game, the shop's upgrades or
// the inventory's own taps test, give or take.
const std::vector<std::string_view>& ItemNames();

// The items nothing in the story gives: a player can only buy them, so each
// must be on sale (a grocery, or priced in the shop).
const std::vector<std::string_view>& BoughtItems();

// What each hero must buy to finish the main story, which pays no coins on
// the way: the sum must stay within the coins a hero starts with, and each
// item's class within the level the hero has reached when it is needed.
struct Purchase {
  std::string_view item;
  Hero hero;
  int count;  // how many the story may use up
  int level;  // the hero's level the story guarantees by then
};
inline constexpr int kStartCoins = 100;  // a new hero record's coins
const std::vector<Purchase>& MainLinePurchases();

}  // namespace story
