/*
 * Turns the story table and the data files into a list of targets, gathers the lines of the runs'
 * logs into one set, and gives back the targets whose line is not in it. Targets and logs meet
 * only as exact text, so the target lines are built with ReachLog's own formats. Data that cannot
 * be read becomes a problem beside the targets, and the loading goes on.
 */
#include "reach/ReachCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/ReachLog.h"  // its line formats only, which are inline
#include "engine/JsonFields.h"
#include "lint/StoryTable.h"

namespace {

void AddLocations(ReachTargets& out) {
  for (int i = 0; i < story::kLocationCount; ++i) {
    out.targets.push_back({ReachLog::LocationLine(std::string(story::Locations()[i].name)), "location " + story::LocationLabel(i)});
  }
}

void AddDialogs(const std::filesystem::path& folder, ReachTargets& out) {
  std::error_code ec;
  std::vector<std::string> stems;
  // If the folder cannot be opened, the loop runs zero times and ec is set, so the error is looked
  // at after it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") stems.push_back(entry.path().stem().string());
  }
  if (ec) {
    out.problems.push_back("cannot list " + folder.string() + ": " + ec.message());
    return;
  }
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(stems.begin(), stems.end());
  for (const std::string& stem : stems) out.targets.push_back({ReachLog::DialogLine(stem), "dialog \"" + stem + "\""});
}

void AddSteps(const std::filesystem::path& file, ReachTargets& out) {
  std::ifstream in(file);
  if (!in) {
    out.problems.push_back("cannot read " + file.string());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  const Json json = Json::parse(text.str(), nullptr, false);
  // Unparsable text, a value that is no object and a missing key all end up as end(), so one test
  // below covers them.
  const auto list = json.is_object() ? json.find("Missions") : json.end();
  if (list == json.end() || !list->is_array()) {
    out.problems.push_back(file.string() + " has no list \"Missions\"");
    return;
  }
  for (const Json& record : *list) {
    const auto name = record.find("Name");
    const auto steps = record.find("Missions");
    // A bad record is reported and skipped, while the others still give their targets.
    if (name == record.end() || !name->is_number_integer() || steps == record.end() || !steps->is_array()) {
      out.problems.push_back(file.string() + ": a mission without a whole Name or a list of steps");
      continue;
    }
    const int mission = name->get<int>();
    // Steps count from 0: a list of 3 gives steps 0, 1 and 2, and an empty list gives none.
    for (int step = 0; step < static_cast<int>(steps->size()); ++step) {
      out.targets.push_back({ReachLog::StepLine(mission, step), "mission " + story::MissionLabel(mission) + " step " +
                                                          std::to_string(step)});
    }
  }
}

}  // namespace

ReachTargets LoadReachTargets(const std::filesystem::path& assets) {
  ReachTargets out;
  AddLocations(out);
  AddDialogs(assets / "data" / "dialogs", out);
  AddSteps(assets / "data" / "missions.json", out);
  return out;
}

// Adds to the set without clearing it, so calls for several logs build up their union.
bool ReadReachLog(const std::filesystem::path& file, std::set<std::string>& reached, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the reach log " + file.string() + " (did its scenario run?)";
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    // getline removes only the newline; a carriage return left at the end would keep the line from
    // matching its target.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) reached.insert(line);
  }
  return true;
}

std::vector<std::string> Unreached(const std::vector<ReachTarget>& targets, const std::set<std::string>& reached) {
  std::vector<std::string> out;
  for (const ReachTarget& t : targets) {
    if (!reached.contains(t.line)) out.push_back(t.label);
  }
  return out;
}
