/*
 * Checks the already parsed enemies.json record by record, then checks that no opponent was left
 * out. A record's Name is a number that indexes kEnemies, so the order of that table is part of
 * the file format. CheckEnemies labels each record through Where and runs the key, number,
 * language, picture and colour checks on it. The map it fills on the way finds repeats during the
 * loop and absent opponents after it.
 */
#include "lint/EnemyChecks.h"

#include <array>
#include <map>

#include "common/ToolText.h"
#include "lint/FieldChecks.h"

using namespace json_look;

namespace {

// The opponents by value, as the save file stores them.
constexpr std::array<const char*, 11> kEnemies = {"EnemyPortal", "Vesk",    "Flower",  "Богомол",
                                                  "КислаяРожа",  "Брамсон", "Гальвор", "Лорбин",
                                                  "Зарвокс",     "Паучиха", "ДухПирата"};

const std::vector<std::string_view> kEnemyKeys = {"NameRus", "NameEng", "NamePor", "Lvl",
                                                  "Name",    "Icon",    "Sprite",  "Color"};

// The opponent's name is added only for a value inside the table: index 2 with Name 0 gives
// "Enemies[2] (EnemyPortal)", while Name 11 or no Name gives just "Enemies[2]". The lower bound is
// tested before the cast, since a negative number would turn into a huge index.
std::string Where(std::size_t i, std::optional<std::int64_t> name) {
  std::string where = "Enemies[" + std::to_string(i) + "]";
  if (name && *name >= 0 && *name < static_cast<std::int64_t>(kEnemies.size())) {
    where += std::string(" (") + kEnemies[static_cast<std::size_t>(*name)] + ")";
  }
  return where;
}

// An empty string gets no exemption here; it goes to HasPicture like any other name.
void Picture(const AssetTree& tree, const std::string& file, const std::string& where, const Json& record,
             const char* key, Report& report) {
  const auto sprite = Text(file, where, record, key, report);
  if (sprite && !tree.HasPicture(*sprite)) {
    report.Add(file, At(where) + key + " " + tool_text::Quoted(*sprite) + " " + AssetTree::WhyNoPicture(*sprite));
  }
}

// A channel may be left out without a report. Those present must lie in 0 to 1 inclusive, so a
// byte-style 128 is reported.
void Tint(const std::string& file, const std::string& where, const Json& record, Report& report) {
  if (!record.contains("Color")) return;  // opaque white
  const Json& color = record["Color"];
  if (!color.is_object()) {
    report.Add(file, At(where) + "Color must be an object {r, g, b, a}");
    return;
  }
  UnknownKeys(file, where + " Color", color, {"r", "g", "b", "a"}, report);
  for (const char* c : {"r", "g", "b", "a"}) {
    if (!color.contains(c)) continue;
    const Json& v = color[c];
    if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0) {
      report.Add(file, At(where) + "Color." + c + " must be a number from 0 to 1");
    }
  }
}

}  // namespace

void CheckEnemies(const AssetTree& tree, Report& report) {
  const JsonFile& f = tree.novel.enemies;
  if (!f.json) return;
  UnknownKeys(f.file, "", *f.json, {"Enemies"}, report);
  const Json* list = List(f.file, "", *f.json, "Enemies", report);
  if (!list) return;
  // Name value to the index of the first record that has it.
  std::map<std::int64_t, std::size_t> first;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& record = (*list)[i];
    if (!record.is_object()) {
      report.Add(f.file, "Enemies[" + std::to_string(i) + "] must be an object");
      continue;
    }
    // Read before the full label exists, because the label needs the value; a problem with Name
    // itself is therefore reported under the index alone.
    const auto name = Whole(f.file, Where(i, std::nullopt), record, "Name", report);
    const std::string where = Where(i, name);
    UnknownKeys(f.file, where, record, kEnemyKeys, report);
    // Values out of range stay out of `first`, so they count neither as repeats nor as a record
    // for someone.
    if (name && (*name < 0 || *name >= static_cast<std::int64_t>(kEnemies.size()))) {
      report.Add(f.file, At(where) + "Name " + std::to_string(*name) + " is not an opponent (0 to " +
                             std::to_string(kEnemies.size() - 1) + ")");
    } else if (name) {
      // emplace leaves an existing entry alone, so with Name 3 at records 1, 4 and 6 both later
      // ones point back to Enemies[1].
      auto [it, added] = first.emplace(*name, i);
      if (!added) report.Add(f.file, At(where) + "is listed again (first at Enemies[" + std::to_string(it->second) + "])");
    }
    if (const auto lvl = Whole(f.file, where, record, "Lvl", report); lvl && (*lvl < 1 || *lvl > 4)) {
      report.Add(f.file, At(where) + "Lvl " + std::to_string(*lvl) + " is not a class (1 C to 4 S)");
    }
    ThreeLanguages(f.file, where, record, "Name", report);
    Picture(tree, f.file, where, record, "Icon", report);
    Picture(tree, f.file, where, record, "Sprite", report);
    Tint(f.file, where, record, report);
  }
  // A record with an unusable Name covers nobody, so one wrong number can give two reports: the
  // bad Name and the opponent left without a record.
  for (std::size_t v = 0; v < kEnemies.size(); ++v) {
    if (!first.contains(static_cast<std::int64_t>(v))) {
      report.Add(f.file, std::string("no record for the opponent ") + kEnemies[v] + " (" + std::to_string(v) + ")");
    }
  }
}
