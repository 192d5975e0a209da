#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileIO.h"

// The persistent data directory: save files and the log live here.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual const std::filesystem::path& DataDir() const = 0;
  // Whole-file read, or why there is none (missing, not a regular file,
  // too large, unreadable).
  virtual FileIO::ReadResult ReadFile(const std::filesystem::path& file) const = 0;
  // The text alone; empty when the file is missing or unreadable.
  std::optional<std::string> ReadText(const std::filesystem::path& file) const { return ReadFile(file).text; }
  // Whole-file write that is atomic: readers see the old file or the new
  // one, never a part. Not ok (with the reason) when it failed.
  virtual FileIO::WriteResult WriteText(const std::filesystem::path& file, const std::string& text) = 0;
  virtual bool Exists(const std::filesystem::path& file) const = 0;
};
