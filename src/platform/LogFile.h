#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

// The log's file in the data directory. It is appended to across starts and
// turned over when it grows past a size: log.txt becomes log.txt.1 (the one
// before is dropped), so the two never hold more than about twice that.
class LogFile {
 public:
  static constexpr std::uintmax_t kRotateAt = 1024 * 1024;

  explicit LogFile(std::filesystem::path file, std::uintmax_t rotateAt = kRotateAt);

  // One line; flushed at once, so a crash does not swallow the last lines.
  void Write(std::string_view line);

 private:
  void Open();
  void Rotate();

  std::filesystem::path file_;
  std::uintmax_t rotateAt_;
  std::uintmax_t size_ = 0;
  std::ofstream out_;
};
