#pragma once
#include <string>
#include <utility>
#include <vector>

// What the lint found: one problem per line, "file: what is wrong", with the
// file relative to the assets folder so the lines read the same everywhere.
struct Problem {
  std::string file;
  std::string what;

  std::string Line() const { return file + ": " + what; }
};

class Report {
 public:
  void Add(std::string file, std::string what) { problems_.push_back({std::move(file), std::move(what)}); }
  const std::vector<Problem>& Problems() const { return problems_; }
  bool Empty() const { return problems_.empty(); }
  // Groups the lines by file, keeping each file's problems in the order found.
  void SortByFile();

 private:
  std::vector<Problem> problems_;
};
