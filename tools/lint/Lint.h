#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lint/AssetTree.h"
#include "lint/Report.h"

// A check over the whole tree: each record kind is loaded into the AssetTree
// and has its entries in LintChecks().
struct LintCheck {
  const char* name;
  std::function<void(const AssetTree&, Report&)> run;
};

const std::vector<LintCheck>& LintChecks();

struct LintResult {
  Report report;  // sorted by file
  std::size_t dialogs = 0;     // dialog files found
  std::size_t characters = 0;  // roster entries
};

LintResult RunLint(const std::filesystem::path& assets);

// "checked N dialogs, M characters"
std::string LintSummary(const LintResult& result);
