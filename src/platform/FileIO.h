#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and atomic replacing, for the save records and the
// data files. The only place that talks to the operating system's file
// calls, so a port changes this file pair and nothing else.
class FileIO {
 public:
  // Save and data files are kilobytes; anything far larger is not one of
  // ours, and reading it whole would only exhaust memory.
  static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

  struct ReadResult {
    std::optional<std::string> text;
    bool missing = false;  // no such file (a first start, not damage)
    std::string problem;   // why there is no text ("is not a regular file", ...)
    explicit operator bool() const { return text.has_value(); }
  };
  // A regular file only: a FIFO or a device in its place would block or
  // never end, so those are refused before anything is read.
  static ReadResult ReadWhole(const std::filesystem::path& file, std::uintmax_t limit = kMaxFileSize);

  struct WriteResult {
    bool ok = false;
    std::string problem;  // the system's reason when not ok
    explicit operator bool() const { return ok; }
  };
  // Writes a temporary file beside `file` (".NAME.XXXXXX"), flushes it to
  // disk, renames it over `file` and syncs the directory: readers and a
  // crash at any moment see the old file or the new one, never a part.
  // An existing file keeps its permissions; a new one gets the usual ones.
  static WriteResult WriteAtomically(const std::filesystem::path& file, std::string_view text);

  // Removes the temporary files that writers of `file` killed half-way
  // left beside it. Returns how many were removed.
  static int RemoveStaleTemporaries(const std::filesystem::path& file);

  // Whether `dir` is (or could be made) a directory the game can keep its
  // files in; `problem` says why not.
  static bool PrepareDirectory(const std::filesystem::path& dir, std::string& problem);

  // The running program's own file; empty when the system does not say.
  static std::filesystem::path ExecutablePath();
};
