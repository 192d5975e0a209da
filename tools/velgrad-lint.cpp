// velgrad-lint: checks the game's data (the roster and every dialog) and
// prints one line per problem; exit 1 when there is any.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "lint/Lint.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the game's data: the roster, every dialog and the pictures they name"};
  std::string assets = VELGRAD_LINT_ASSETS;
  app.add_option("--assets", assets, "the assets folder to check")->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it must be caught first, or asking for help would
    // end as a usage error with exit code 2.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "velgrad-lint: " << e.what() << " (see --help)\n";
    return 2;
  }
  std::error_code ec;
  // The overload with ec returns false on an error instead of throwing, so a path that cannot be
  // examined also ends here.
  if (!std::filesystem::is_directory(assets, ec)) {
    std::cerr << "velgrad-lint: " << assets << ": no such folder\n";
    return 2;
  }
  const LintResult result = RunLint(assets);
  // Problems go to standard output and their count to standard error, so redirected output holds
  // just the list.
  for (const Problem& problem : result.report.Problems()) std::cout << problem.Line() << "\n";
  if (!result.report.Empty()) {
    std::cerr << result.report.Problems().size() << " problems; " << LintSummary(result) << "\n";
    return 1;
  }
  std::cout << LintSummary(result) << "\n";
  return 0;
}
