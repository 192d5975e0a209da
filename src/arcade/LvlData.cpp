/*
 * Reads level records from JSON and admits those that pass its checks. ReadAll hands each record
 * to Problem, which looks at the lists first and then walks the steps, passing each obstacle to
 * PatternProblem. The checks share one convention: an empty string means nothing was found, any
 * other text is the message, and the first message ends the search.
 */
#include "arcade/LvlData.h"

#include "arcade/ArcadePrefabs.h"
#include "arcade/MeshShapes.h"
#include "engine/RecordList.h"

std::shared_ptr<const LvlData> LvlData::CrntLvl;

namespace {

constexpr int kLastEase = 35;
constexpr int kLastLoopType = 2;

std::string EaseProblem(int ease, const std::string& where) {
  if (ease < 0 || ease > kLastEase) return where + ".Ease " + std::to_string(ease) + " is not 0..35";
  return {};
}

std::string PatternProblem(const LvlData::PatternObst& p, const std::string& where) {
  if (!ArcadePrefabs::IsObstacle(p.PatternObj)) return where + ".PatternObj \"" + p.PatternObj + "\" is no ring shape";
  if (p.LoopType < 0 || p.LoopType > kLastLoopType) {
    return where + ".LoopType " + std::to_string(p.LoopType) + " is not 0..2";
  }
  if (p.Duration <= 0.0f) return where + ".Duration must be above 0";
  if (std::string e = EaseProblem(p.Ease, where); !e.empty()) return e;
  // The path grows as the checks descend, so a bad third move is reported as
  // LvlStep[0].Obstecles[1].MoveMulty[2].Duration must be above 0.
  for (size_t m = 0; m < p.MoveMulty.size(); ++m) {
    const std::string at = where + ".MoveMulty[" + std::to_string(m) + "]";
    if (p.MoveMulty[m].Duration <= 0.0f) return at + ".Duration must be above 0";
    if (std::string e = EaseProblem(p.MoveMulty[m].Ease, at); !e.empty()) return e;
  }
  return {};
}

}  // namespace

std::string LvlData::Problem(const LvlData& level) {
  if (level.LvlStep.empty()) return "LvlStep is empty";
  // Colours, block shapes and scales are taken in turn, so one entry is enough but none is not.
  if (level.Colors.empty()) return "Colors is empty";
  if (level.Tower.Blocks.empty()) return "Tower.Blocks is empty";
  if (level.Tower.Scale.empty()) return "Tower.Scale is empty";
  for (size_t b = 0; b < level.Tower.Blocks.size(); ++b) {
    if (!MeshShapes::Block(level.Tower.Blocks[b])) {
      return "Tower.Blocks[" + std::to_string(b) + "] \"" + level.Tower.Blocks[b] + "\" is no block shape";
    }
  }
  for (size_t s = 0; s < level.LvlStep.size(); ++s) {
    const Step& step = level.LvlStep[s];
    const std::string where = "LvlStep[" + std::to_string(s) + "]";
    // A tower of no blocks could never be cleared: the level would hang.
    if (step.TowerSize < 1) return where + ".TowerSize must be 1 or more";
    if (step.Obstecles.empty()) return where + ".Obstecles is empty";
    // Patterns past the second are checked too, although only the first two drive rings: one bad
    // spare still drops the level.
    for (size_t o = 0; o < step.Obstecles.size(); ++o) {
      const std::string e = PatternProblem(step.Obstecles[o], where + ".Obstecles[" + std::to_string(o) + "]");
      if (!e.empty()) return e;
    }
  }
  return {};
}

std::vector<std::shared_ptr<const LvlData>> LvlData::ReadAll(const std::filesystem::path& file) {
  const auto read = ReadRecordList<LvlData>(file, "Levels", "no arcade levels:", [](const LvlData& level,
                                                                                      const std::string& where) {
    const std::string problem = Problem(level);
    if (!problem.empty()) Debug::LogError(where + ": " + problem);
    return problem.empty();
  });
  // Records left out leave no gap: if the second of ten fails, the third sits at index 1 and
  // becomes level 2.
  return {read.begin(), read.end()};
}
