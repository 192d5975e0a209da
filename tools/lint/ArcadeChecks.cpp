/*
 * Checks the arcade levels in one pass and adds each finding to the report. A file that does not
 * parse or has no list ends the check, while a bad record only ends its own turn.
 */
#include "lint/ArcadeChecks.h"

#include <fstream>
#include <sstream>

#include "arcade/LvlData.h"

namespace {
constexpr const char* kFile = "data/arcade/levels.json";
// Levels from the tenth on are the random pool.
constexpr std::size_t kOrderedLevels = 9;
}  // namespace

void CheckArcadeLevels(const AssetTree& tree, Report& report) {
  std::ifstream in(tree.root / kFile);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<JsonReader> root = json_fields::Parse<JsonReader>(text.str(), problem);
  if (!root) {
    report.Add(kFile, problem);
    return;
  }
  if (!root->is_object() || !root->contains("Levels") || !root->at("Levels").is_array()) {
    report.Add(kFile, "no \"Levels\" list");
    return;
  }
  const auto& levels = root->at("Levels");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string where = "Levels[" + std::to_string(i) + "]";
    LvlData level;
    try {
      levels[i].get_to(level);
    } catch (const json_fields::FieldError& e) {
      // Skips the playability check, which would otherwise judge a half-filled level.
      report.Add(kFile, where + ": " + e.what());
      continue;
    }
    if (const std::string p = LvlData::Problem(level); !p.empty()) report.Add(kFile, where + ": " + p);
  }
  // Counts every entry, readable or not: nine are reported, ten leave one level for the random
  // pool.
  if (levels.size() <= kOrderedLevels) {
    report.Add(kFile, std::to_string(levels.size()) +
                          " levels: the random levels need more than nine (they are drawn from the tenth on)");
  }
}
