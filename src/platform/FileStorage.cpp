/*
 * Binds file access to the game's data directory, leaving the reading and writing itself to
 * FileIO. Failures to prepare the directory or to write are logged here, while read problems
 * travel back in the result for the caller to judge.
 */
#include "platform/FileStorage.h"

#include <cstdlib>

#include "engine/Debug.h"

FileStorage::FileStorage(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {
  std::string problem;
  if (!FileIO::PrepareDirectory(dir_, problem)) {
    Debug::LogError("the data directory " + dir_.string() + " " + problem);
  }
}

std::filesystem::path FileStorage::ResolveDataDir(const std::string& flag) {
  if (!flag.empty()) return flag;
  // A variable set to an empty string counts as unset, so the search goes on to HOME and at last
  // to a folder under the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velgrad";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "velgrad";
  }
  return std::filesystem::current_path() / "velgrad-data";
}

FileIO::ReadResult FileStorage::ReadFile(const std::filesystem::path& file) const { return FileIO::ReadWhole(file); }

bool FileStorage::Exists(const std::filesystem::path& file) const {
  std::error_code ec;
  // A dangling link or a FIFO is "there" too: the reader then refuses it.
  return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

FileIO::WriteResult FileStorage::WriteText(const std::filesystem::path& file, const std::string& text) {
  FileIO::WriteResult result = FileIO::WriteAtomically(file, text);
  if (!result) Debug::LogError("cannot write " + file.string() + ": " + result.problem);
  return result;
}
