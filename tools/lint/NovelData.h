#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonFields.h"
#include "lint/Report.h"

// The novel scene's records as the lint sees them: items, missions, the map
// and the location layouts. They are checked as written (the JSON itself),
// not through the game's records, so a key the game would drop and a value
// of the wrong type are both seen.
struct JsonFile {
  std::string file;         // "data/items.json"
  std::optional<Json> json;  // none when missing or unreadable (already reported)
};

struct LayoutFile {
  std::string file;  // "data/locations/Portal.json"
  std::string stem;  // "Portal": the location it lays out
  Json json;
};

struct NovelData {
  JsonFile items{"data/items.json", std::nullopt};
  JsonFile missions{"data/missions.json", std::nullopt};
  JsonFile map{"data/map.json", std::nullopt};
  JsonFile enemies{"data/enemies.json", std::nullopt};
  std::vector<LayoutFile> layouts;  // the readable ones, by file name
  bool layoutsFolder = false;       // data/locations exists
};

inline constexpr const char* kLayoutsFolder = "data/locations";

// Reads the three files and every data/locations/*.json; a missing or broken
// file is reported once here and left out.
void LoadNovelData(const std::filesystem::path& root, NovelData& data, Report& report);

// --- reading a record as written -------------------------------------------
// Each helper reports under `file` with `where` ("Items[3] (\"Рыба\")") in front,
// and returns none when the key is missing or holds the wrong type.
namespace json_look {

std::optional<std::string> Text(const std::string& file, const std::string& where, const Json& record,
                                std::string_view key, Report& report);
std::optional<std::int64_t> Whole(const std::string& file, const std::string& where, const Json& record,
                                  std::string_view key, Report& report);
std::optional<bool> Flag(const std::string& file, const std::string& where, const Json& record,
                         std::string_view key, Report& report);
// The array under `key`; none (reported) when missing or not an array.
const Json* List(const std::string& file, const std::string& where, const Json& record, std::string_view key,
                 Report& report);

// `Rect` of a record: four numbers (x, y, width, height) with an area.
void CheckRect(const std::string& file, const std::string& where, const Json& record, Report& report);

// A text a player reads, in all three languages: `stem` + "Rus", "Eng", "Por",
// each present and not blank. `optional`: all three may be missing together.
void ThreeLanguages(const std::string& file, const std::string& where, const Json& record, std::string_view stem,
                    Report& report, bool optional = false);

// Keys of `record` that are not in `known`: the game drops them silently.
void UnknownKeys(const std::string& file, const std::string& where, const Json& record,
                 const std::vector<std::string_view>& known, Report& report);

// "where: " or "" at the top level.
std::string At(const std::string& where);

}  // namespace json_look
