#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// What the scripted runs must reach between them: every location, every
// dialog file and every step of every mission record. Each target is the
// line a run's reach log writes for it (see src/app/ReachLog.h) and a label
// for the report.
struct ReachTarget {
  std::string line;   // "location Cave", "dialog start", "step 6 3"
  std::string label;  // "location Cave (10)", "dialog \"start\"", "mission Kep_5lvl_ТарвикСпасиДев (6) step 3"
};

struct ReachTargets {
  std::vector<ReachTarget> targets;
  std::vector<std::string> problems;  // data that could not be read; the check fails on any
};

// The 25 locations, then the dialog files of ASSETS/data/dialogs (by file
// stem, in name order), then the steps of ASSETS/data/missions.json.
ReachTargets LoadReachTargets(const std::filesystem::path& assets);

// Adds every line of FILE to `reached`; false with `error` set when it
// cannot be read (a scenario that never ran leaves no file, and that must
// not pass for a run that reached nothing new).
bool ReadReachLog(const std::filesystem::path& file, std::set<std::string>& reached, std::string& error);

// The labels of the targets not in `reached`, in the order of `targets`.
std::vector<std::string> Unreached(const std::vector<ReachTarget>& targets, const std::set<std::string>& reached);
