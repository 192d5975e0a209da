#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The persistent data directory: save files and the log live here.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual const std::filesystem::path& DataDir() const = 0;
  // Whole-file text read; empty when the file is missing or unreadable.
  virtual std::optional<std::string> ReadText(const std::filesystem::path& file) const = 0;
  // Whole-file write that is atomic: readers see the old file or the new
  // one, never a part. False (and a log line) when it failed.
  virtual bool WriteText(const std::filesystem::path& file, const std::string& text) = 0;
  virtual bool Exists(const std::filesystem::path& file) const = 0;
};
