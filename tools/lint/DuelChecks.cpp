/*
 * Reads data/duels.json from the tree root and files a report for each mistake it finds.
 * CheckDuels parses the text, checks the top-level keys and the two numbers, then passes the same
 * root to Opponents and Slices, which do not depend on each other. Text that does not parse, or a
 * root that is not an object, ends the run with a single report. Past that point a bad record is
 * reported and the loop moves on, so one run can list problems from both lists.
 */
#include "lint/DuelChecks.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "common/ToolText.h"

using namespace json_look;

namespace {

// Joined to the tree root to open the file, and also the name its reports are filed under, so the
// two cannot drift apart.
const char* const kFile = "data/duels.json";

// Who the duel button can pick: any opponent beaten in a clicker fight, or
// the training robot before the first win.
const char* const kPickable[] = {"T360",    "EnemyPortal", "Vesk",    "Flower",  "Богомол",  "КислаяРожа",
                                 "Брамсон", "Гальвор",     "Лорбин", "Зарвокс", "Паучиха", "ДухПирата"};

constexpr std::size_t kSlices = 8;

// The order of tests matters: the key must exist before it is indexed, and the value must be a
// number before get<double>, which throws on a string. Zero fails as well as negatives, and so
// does infinity.
void Number(const Json& record, const std::string& where, const char* key, Report& report) {
  if (!record.contains(key)) return;  // the game keeps its default
  const Json& value = record[key];
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0) {
    report.Add(kFile, At(where) + key + " must be a number above 0");
  }
}

void Opponents(const Json& root, Report& report) {
  const Json* enemes = List(kFile, "", root, "Enemes", report);
  if (!enemes) return;
  // Filled in the loop and used twice: to spot a repeated name, and afterwards to find pickable
  // opponents nobody declared.
  std::set<std::string> names;
  for (std::size_t i = 0; i < enemes->size(); ++i) {
    const Json& record = (*enemes)[i];
    const std::string where = "Enemes[" + std::to_string(i) + "]";
    if (!record.is_object()) {
      report.Add(kFile, where + ": must be an object");
      continue;
    }
    UnknownKeys(kFile, where, record, {"Name", "Sprite", "HP", "Damage"}, report);
    const auto name = Text(kFile, where, record, "Name", report);
    Text(kFile, where, record, "Sprite", report);
    const auto hp = Whole(kFile, where, record, "HP", report);
    if (hp && *hp <= 0) report.Add(kFile, where + ": HP " + std::to_string(*hp) + " must be above 0");
    const auto damage = Whole(kFile, where, record, "Damage", report);
    if (damage && *damage < 0) report.Add(kFile, where + ": Damage " + std::to_string(*damage) + " heals the hero");
    // insert gives false for a name already in the set, so with "Vesk" at 2 and 5 only Enemes[5]
    // is reported.
    if (name && !names.insert(*name).second) {
      report.Add(kFile, where + ": Name " + tool_text::Quoted(*name) + " is used again (only the first is fought)");
    }
  }
  // The match is exact, letter case included. Opponents outside kPickable are allowed and get no
  // report.
  for (const char* wanted : kPickable) {
    if (!names.count(wanted)) {
      report.Add(kFile, std::string("no opponent named ") + tool_text::Quoted(wanted) +
                            " (the hero sheet's duel button can pick it)");
    }
  }
}

void Slices(const Json& root, Report& report) {
  const Json* segments = List(kFile, "", root, "Segments", report);
  if (!segments) return;
  // A wrong count does not stop the loop below: with 7 slices there is one report for the count,
  // and each of the 7 is still checked.
  if (segments->size() != kSlices) {
    report.Add(kFile, "Segments has " + std::to_string(segments->size()) + " slices; the wheel has 8");
  }
  for (std::size_t i = 0; i < segments->size(); ++i) {
    const Json& record = (*segments)[i];
    const std::string where = "Segments[" + std::to_string(i) + "]";
    if (!record.is_object()) {
      report.Add(kFile, where + ": must be an object");
      continue;
    }
    UnknownKeys(kFile, where, record, {"Name", "Sprite", "Damage"}, report);
    Text(kFile, where, record, "Name", report);
    Text(kFile, where, record, "Sprite", report);
    // A slice may leave Damage out, and both ends of the range pass: 0 and 1000000 are accepted,
    // -1 is not.
    if (record.contains("Damage") && (!record["Damage"].is_number() || record["Damage"].get<double>() < 0.0 ||
                                      record["Damage"].get<double>() > 1e6)) {
      report.Add(kFile, where + ": Damage must be a number from 0 to 1000000");
    }
  }
}

}  // namespace

void CheckDuels(const AssetTree& tree, Report& report) {
  std::ifstream in(tree.root / kFile);
  if (!in) return;  // no duels in this tree: the game logs the missing file
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<Json> root = json_fields::Parse<Json>(text.str(), problem);
  // An empty root means parsing failed and `problem` says why; a root such as [] parses but has no
  // keys to look up.
  if (!root || !root->is_object()) {
    report.Add(kFile, root ? "must be an object" : problem);
    return;
  }
  UnknownKeys(kFile, "", *root, {"HeroHP", "DurationRotate", "Enemes", "Segments"}, report);
  Number(*root, "", "HeroHP", report);
  Number(*root, "", "DurationRotate", report);
  Opponents(*root, report);
  Slices(*root, report);
}
