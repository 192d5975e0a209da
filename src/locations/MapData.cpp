/*
 * Turns the map's JSON into MapData. Read loads the file and hands its text to Parse, which keeps
 * the places ReadPlace accepts, in file order. Damage is contained: a bad place costs only itself,
 * while unreadable JSON gives an empty map.
 */
#include "locations/MapData.h"

#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/JsonFields.h"

namespace {

// A missing key and a value of another type both read as an empty string.
std::string Text(const JsonReader& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// May leave out partly filled when it returns false, so the caller must discard it then. Name,
// _nameLocs and Rect are required; the other fields may be absent.
bool ReadPlace(const JsonReader& j, MapData::Place& out, const std::string& file) {
  out.Name = j.is_object() ? Text(j, "Name") : "";
  if (out.Name.empty()) {
    Debug::LogError(file + ": a place without a Name is left out");
    return false;
  }
  const std::string at = file + ": place " + out.Name;
  auto locs = j.find("_nameLocs");
  if (locs == j.end() || !locs->is_array() || locs->empty()) {
    Debug::LogError(at + ": _nameLocs must list at least one location; left out");
    return false;
  }
  for (const JsonReader& v : *locs) {
    // Only whole numbers from 0 to 24 become locations: [3, 40, "x"] keeps just 3 and logs the
    // other two.
    if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 24) {
      Debug::LogError(at + ": " + v.dump() + " is not a location; left out of _nameLocs");
      continue;
    }
    out._nameLocs.push_back(static_cast<Location>(v.get<int>()));
  }
  if (out._nameLocs.empty()) return false;
  if (auto r = j.find("Rect"); r != j.end() && r->is_array() && r->size() == 4) {
    // Four entries are enough to pass; one that is not a number becomes 0, so [10, "a", 50, 50] is
    // read as 10, 0, 50, 50.
    for (int i = 0; i < 4; ++i) out.Rect[i] = (*r)[i].is_number() ? (*r)[i].get<float>() : 0.0f;
  } else {
    Debug::LogError(at + ": Rect must be [x, y, width, height]; left out");
    return false;
  }
  out.Sprite = Text(j, "Sprite");
  out.NameRus = Text(j, "NameRus");
  out.NameEng = Text(j, "NameEng");
  out.NamePor = Text(j, "NamePor");
  if (auto n = j.find("_neighboringLocations"); n != j.end() && n->is_array()) {
    for (const JsonReader& v : *n) {
      if (v.is_string()) out._neighboringLocations.push_back(v.get<std::string>());
    }
  }
  return true;
}

}  // namespace

MapData MapData::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Debug::LogError("map " + file.string() + " not found; the map shows no places");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

MapData MapData::Parse(const std::string& text, const std::string& fileName) {
  MapData out;
  std::string problem;
  const std::optional<JsonReader> parsed = json_fields::Parse<JsonReader>(text, problem);
  if (!parsed) {
    Debug::LogError("map " + fileName + " is not JSON (" + problem + ")");
    return out;
  }
  const JsonReader& j = *parsed;
  if (!j.is_object()) return out;
  out.Picture = Text(j, "Picture");
  if (auto p = j.find("Places"); p != j.end() && p->is_array()) {
    for (const JsonReader& v : *p) {
      Place place;
      if (ReadPlace(v, place, fileName)) out.Places.push_back(std::move(place));
    }
  }
  return out;
}
