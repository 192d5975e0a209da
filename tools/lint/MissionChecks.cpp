/*
 * Compares the mission records with the story's own table. A record's Name is the index into
 * story::Missions(), which supplies the hero and the number of steps the record must match. While
 * no valid Name is known the index stays -1, and the comparisons with the table are skipped but
 * the field checks still run. Missions without a record are reported last, once the whole list has
 * been seen.
 */
#include "lint/MissionChecks.h"

#include <map>

#include "common/ToolText.h"
#include "lint/StoryTable.h"

using namespace json_look;

namespace {

const std::vector<std::string_view> kMissionKeys = {"Player", "Name",  "TitleRus", "TitleEng",
                                                    "TitlePor", "Main", "Icon",     "Missions"};
const std::vector<std::string_view> kStepKeys = {"DescriptionRus", "DescriptionEng", "DescriptionPor", "NameLoc"};

// Everything that is not Tarvik comes out as Voviz, so the caller has to rule out Hero::Either
// first.
const char* HeroName(story::Hero hero) { return hero == story::Hero::Tarvik ? "Tarvik (0)" : "Voviz (1)"; }

void Steps(const std::string& file, const std::string& where, const Json& steps, int mission, Report& report) {
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const std::string at = where + ", step " + std::to_string(s);
    const Json& step = steps[s];
    if (!step.is_object()) {
      report.Add(file, at + ": must be an object");
      continue;
    }
    UnknownKeys(file, at, step, kStepKeys, report);
    ThreeLanguages(file, at, step, "Description", report);
    if (auto loc = Whole(file, at, step, "NameLoc", report); loc && (*loc < 0 || *loc >= story::kLocationCount)) {
      report.Add(file, at + ": NameLoc " + std::to_string(*loc) + " is not a location (0 Start = no goal, to 24)");
    }
  }
  // The mission is -1 when the record's Name was missing or out of range; there is then no step
  // count to compare with.
  if (mission >= 0 && mission < story::kMissionCount) {
    const int needed = story::Missions()[mission].steps;
    // Steps count from 0, so a mission that needs 3 is walked to step 2, and a list of 2 is
    // reported. Extra steps are accepted. The size counts entries of the wrong type too, which the
    // loop has reported.
    if (static_cast<int>(steps.size()) < needed) {
      report.Add(file, where + ": has " + std::to_string(steps.size()) + " steps; the story walks it to step " +
                           std::to_string(needed - 1) + ", so it needs at least " + std::to_string(needed) +
                           " (with fewer, NextStep completes it early)");
    }
  }
}

}  // namespace

void CheckMissions(const AssetTree& tree, Report& report) {
  const JsonFile& f = tree.novel.missions;
  if (!f.json) return;
  const std::string& file = f.file;
  UnknownKeys(file, "", *f.json, {"Missions"}, report);
  const Json* missions = List(file, "", *f.json, "Missions", report);
  if (!missions) return;
  std::map<std::int64_t, std::size_t> first;
  for (std::size_t i = 0; i < missions->size(); ++i) {
    const Json& record = (*missions)[i];
    // Not const, because the mission's name is added once it is known. Messages before that point
    // carry only the index, and later ones carry both.
    std::string where = "Missions[" + std::to_string(i) + "]";
    if (!record.is_object()) {
      report.Add(file, where + ": must be an object");
      continue;
    }
    int mission = -1;
    if (auto name = Whole(file, where, record, "Name", report)) {
      // The range is tested on the 64-bit value before the cast to int, so a huge number cannot
      // wrap round to a valid index.
      if (*name < 0 || *name >= story::kMissionCount) {
        report.Add(file, where + ": Name " + std::to_string(*name) + " is not a mission (0 to " +
                             std::to_string(story::kMissionCount - 1) + ")");
      } else {
        mission = static_cast<int>(*name);
        where += " (" + std::string(story::Missions()[mission].name) + ")";
        auto [it, added] = first.emplace(*name, i);
        if (!added) {
          report.Add(file, where + ": the mission is listed again (first at Missions[" +
                               std::to_string(it->second) + "])");
        }
      }
    }
    UnknownKeys(file, where, record, kMissionKeys, report);
    if (auto player = Whole(file, where, record, "Player", report)) {
      if (*player != 0 && *player != 1) {
        report.Add(file, where + ": Player " + std::to_string(*player) + " is not a hero (0 Tarvik, 1 Voviz)");
      } else if (mission >= 0) {
        const story::Hero hero = story::Missions()[mission].hero;
        // A mission for either hero accepts 0 and 1 alike. For one that belongs to Tarvik (0),
        // Player 1 is reported.
        if (hero != story::Hero::Either && static_cast<int>(hero) != *player) {
          report.Add(file, where + ": Player must be " + HeroName(hero) +
                               ": the story plays it as that hero, and the panel lists it only for its hero");
        }
      }
    }
    ThreeLanguages(file, where, record, "Title", report);
    Flag(file, where, record, "Main", report);
    if (auto icon = Text(file, where, record, "Icon", report); icon && !tree.HasPicture(*icon)) {
      report.Add(file, where + ": Icon " + tool_text::Quoted(*icon) + " names no picture (no pictures/" + *icon +
                           ".svg or .png)");
    }
    // The key has the same name as the top-level list, but inside a record it holds the steps.
    if (const Json* steps = List(file, where, record, "Missions", report)) Steps(file, where, *steps, mission, report);
  }
  // A record with a bad Name never gets into the map, so one wrong number can give two problems:
  // the bad Name itself and the mission it leaves without a record.
  for (int m = 0; m < story::kMissionCount; ++m) {
    if (!first.count(m)) {
      report.Add(file, "no record for " + story::MissionLabel(m) + " (adding it would do nothing)");
    }
  }
}
