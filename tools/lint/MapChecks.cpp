/*
 * Checks the map in two passes: CheckMapPlaces looks at each place by itself, and CheckMapReach
 * looks at how the places refer to each other and to the locations. The second pass silently skips
 * values of the wrong type, because the first one reports them. Both return at once when the map
 * did not load, which the loader has already reported.
 */
#include "lint/MapChecks.h"

#include <map>
#include <set>

#include "common/ToolText.h"
#include "lint/StoryTable.h"

using namespace json_look;

namespace {

const std::vector<std::string_view> kPlaceKeys = {"Name",    "_nameLocs", "Sprite",  "Rect",
                                                  "NameRus", "NameEng",   "NamePor", "_neighboringLocations"};

// The map's rules find these places by their object's name.
constexpr std::string_view kRuledPlaces[] = {"Waterfall", "HighwayB", "Etale"};

// Builds the label that starts a message, the index first and then the name in brackets. The name
// is added only when it is text, so a broken entry can still be labelled by its index.
std::string Where(const Json& places, std::size_t i) {
  std::string where = "Places[" + std::to_string(i) + "]";
  const Json& p = places[i];
  if (p.is_object() && p.contains("Name") && p["Name"].is_string()) {
    where += " (" + tool_text::Quoted(p["Name"].get<std::string>()) + ")";
  }
  return where;
}

// Finds the list without reporting, unlike List, since CheckMapPlaces already reports a missing or
// mistyped one. The pointer leads into the tree and is valid only as long as the tree is.
const Json* Places(const AssetTree& tree) {
  const auto& json = tree.novel.map.json;
  if (!json || !json->contains("Places") || !(*json)["Places"].is_array()) return nullptr;
  return &(*json)["Places"];
}

// Gives an empty string for an entry that has no usable name; CheckMapReach relies on this to pass
// over such entries.
std::string PlaceName(const Json& place) {
  return place.is_object() && place.contains("Name") && place["Name"].is_string() ? place["Name"].get<std::string>()
                                                                                  : std::string();
}

}  // namespace

void CheckMapPlaces(const AssetTree& tree, Report& report) {
  const JsonFile& f = tree.novel.map;
  if (!f.json) return;
  const std::string& file = f.file;
  UnknownKeys(file, "", *f.json, {"Picture", "Places"}, report);
  if (auto picture = Text(file, "", *f.json, "Picture", report); picture && !tree.HasPicture(*picture)) {
    report.Add(file, "Picture " + tool_text::Quoted(*picture) + " names no picture (no pictures/" + *picture +
                         ".svg or .png)");
  }
  const Json* places = List(file, "", *f.json, "Places", report);
  if (!places) return;
  // Maps a name to the index of its first place. emplace never overwrites, so with one name at 0,
  // 4 and 7 both later places are reported against 0.
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < places->size(); ++i) {
    const Json& place = (*places)[i];
    const std::string where = Where(*places, i);
    if (!place.is_object()) {
      report.Add(file, where + ": must be an object");
      continue;
    }
    UnknownKeys(file, where, place, kPlaceKeys, report);
    if (auto name = Text(file, where, place, "Name", report)) {
      if (name->empty()) report.Add(file, where + ": Name is empty (neighbours name places by it)");
      auto [it, added] = first.emplace(*name, i);
      // An empty name has just been reported as empty, so a second one is not also called a
      // repeat.
      if (!added && !name->empty()) {
        report.Add(file, where + ": Name is used again (first at Places[" + std::to_string(it->second) + "])");
      }
    }
    if (auto sprite = Text(file, where, place, "Sprite", report); sprite && !tree.HasPicture(*sprite)) {
      report.Add(file, where + ": Sprite " + tool_text::Quoted(*sprite) + " names no picture (no pictures/" +
                           *sprite + ".svg or .png)");
    }
    CheckRect(file, where, place, report);
    ThreeLanguages(file, where, place, "Name", report);
    if (const Json* locs = List(file, where, place, "_nameLocs", report)) {
      if (locs->empty()) report.Add(file, where + ": _nameLocs is empty (a click travels to its first location)");
      for (std::size_t k = 0; k < locs->size(); ++k) {
        const Json& v = (*locs)[k];
        // The type is tested first because reading text as a number would throw. 0 is refused here
        // although a mission step may use it: a place must stand for a real location. The message
        // spells out its bounds by hand, so it has to be edited together with kLocationCount.
        if (!v.is_number_integer() || v.get<std::int64_t>() < 1 || v.get<std::int64_t>() >= story::kLocationCount) {
          report.Add(file, where + ": _nameLocs[" + std::to_string(k) + "] " + v.dump() +
                               " is not a location of the map (1 Portal to 24 Kagiyar)");
        }
      }
    }
    if (const Json* nbs = List(file, where, place, "_neighboringLocations", report)) {
      for (std::size_t k = 0; k < nbs->size(); ++k) {
        // Only the type is tested here; whether the name belongs to a place is left to
        // CheckMapReach, which knows all the names.
        if (!(*nbs)[k].is_string()) {
          report.Add(file, where + ": _neighboringLocations[" + std::to_string(k) + "] must be a place's name");
        }
      }
    }
  }
  // Runs after the loop because only then does the map hold every name.
  for (std::string_view ruled : kRuledPlaces) {
    if (!first.count(std::string(ruled))) {
      report.Add(file, "no place named " + tool_text::Quoted(ruled) +
                           " (the map's own rule for it then never applies)");
    }
  }
}

void CheckMapReach(const AssetTree& tree, Report& report) {
  const Json* places = Places(tree);
  if (!places) return;
  const std::string& file = tree.novel.map.file;
  std::set<std::string> names;
  // All names are gathered before any neighbour is looked up, so a place may list one that comes
  // later in the file.
  for (const Json& p : *places) names.insert(PlaceName(p));
  std::set<std::string> reached;
  std::map<std::int64_t, std::string> owner;
  for (std::size_t i = 0; i < places->size(); ++i) {
    const Json& place = (*places)[i];
    if (!place.is_object()) continue;
    const std::string self = PlaceName(place);
    if (place.contains("_neighboringLocations") && place["_neighboringLocations"].is_array()) {
      for (const Json& n : place["_neighboringLocations"]) {
        if (!n.is_string()) continue;
        const std::string other = n.get<std::string>();
        if (!names.count(other)) {
          report.Add(file, Where(*places, i) + ": neighbour " + tool_text::Quoted(other) + " is not a place");
        } else if (other != self) {
          // A place that lists itself does not count as reached by that; another place has to list
          // it.
          reached.insert(other);
        }
      }
    }
    if (place.contains("_nameLocs") && place["_nameLocs"].is_array()) {
      for (const Json& v : place["_nameLocs"]) {
        // Only whether a number was claimed matters below, so numbers outside the range do no harm
        // here and a second claim changes nothing.
        if (v.is_number_integer()) owner.emplace(v.get<std::int64_t>(), self);
      }
    }
  }
  for (std::size_t i = 0; i < places->size(); ++i) {
    const std::string self = PlaceName((*places)[i]);
    // Links count in one direction: if A lists B, B is reached but A is not. This is no search
    // from a starting place, so two places that list only each other both pass.
    if (!self.empty() && !reached.count(self)) {
      report.Add(file, Where(*places, i) + ": no other place lists it as a neighbour, so the map never lights it");
    }
  }
  // Starts at 1 because 0 is the start, which stands for no goal and needs no place.
  for (int loc = 1; loc < story::kLocationCount; ++loc) {
    if (!owner.count(loc)) {
      report.Add(file, story::LocationLabel(loc) +
                           " belongs to no place (the map lights nothing there, and a goal there has no marker)");
    }
  }
}
