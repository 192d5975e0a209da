// velgrad-reach: reads the reach logs of the scripted runs and lists every
// location, dialog file and mission step that none of them reached; exit 1
// when there is any, 2 when the data or a log cannot be read.
#include <CLI/CLI.hpp>

#include <iostream>

#include "reach/ReachCheck.h"

int main(int argc, char** argv) {
  CLI::App app{"Lists the places, dialogs and mission steps that no scripted run reached"};
  std::string assets = VELGRAD_REACH_ASSETS;
  std::vector<std::string> logs;
  app.add_option("--assets", assets, "the assets folder whose data must be reached")->capture_default_str();
  app.add_option("logs", logs, "the reach logs (velgrad --reach-log) of the runs")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "velgrad-reach: " << e.what() << " (see --help)\n";
    return 2;
  }
  const ReachTargets targets = LoadReachTargets(assets);
  for (const std::string& problem : targets.problems) std::cerr << "velgrad-reach: " << problem << "\n";
  std::set<std::string> reached;
  bool readAll = targets.problems.empty();
  for (const std::string& log : logs) {
    std::string error;
    if (!ReadReachLog(log, reached, error)) {
      std::cerr << "velgrad-reach: " << error << "\n";
      readAll = false;
    }
  }
  if (!readAll) return 2;
  const std::vector<std::string> missing = Unreached(targets.targets, reached);
  for (const std::string& label : missing) std::cout << "not reached: " << label << "\n";
  if (!missing.empty()) {
    std::cerr << missing.size() << " of " << targets.targets.size() << " not reached by " << logs.size() << " runs\n";
    return 1;
  }
  std::cout << "all " << targets.targets.size() << " reached by " << logs.size() << " runs\n";
  return 0;
}
