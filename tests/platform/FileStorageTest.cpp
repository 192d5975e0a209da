/*
 * Tests the storage that keeps the game's files: it makes its directory, replaces a file as a
 * whole, and keeps the old text when a write fails or the process dies in the middle. The last
 * test covers how the data directory is chosen from an argument and the environment.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Debug.h"
#include "platform/FileStorage.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  // The process id separates test runs going on at once, and the counter separates directories
  // within one run. The path is only cleared, not created, so the first test can see FileStorage
  // create it.
  TempDir() : path_(fs::temp_directory_path() / ("velgrad-fs-" + std::to_string(::getpid()) + "-" + std::to_string(n_++))) {
    fs::remove_all(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  static inline int n_ = 0;
  fs::path path_;
};

TEST(FileStorage, CreatesTheDirectoryAndRoundTripsText) {
  TempDir tmp;
  FileStorage storage(tmp.path() / "deep" / "velgrad");
  EXPECT_TRUE(fs::is_directory(storage.DataDir()));
  const fs::path file = storage.DataDir() / "Save.json";
  // A file that is not there gives no value, which differs from empty text.
  EXPECT_FALSE(storage.ReadText(file));
  ASSERT_TRUE(storage.WriteText(file, "{\"Gem\":5}"));
  ASSERT_TRUE(storage.WriteText(file, "{\"Gem\":6}"));  // replaces the whole file
  EXPECT_EQ(storage.ReadText(file), "{\"Gem\":6}");
  // No temporary files are left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(storage.DataDir()), fs::directory_iterator{}), 1);
}

TEST(FileStorage, FailedWriteKeepsTheOldFileAndSaysSo) {
  TempDir tmp;
  FileStorage storage(tmp.path());
  const fs::path file = tmp.path() / "Save.json";
  ASSERT_TRUE(storage.WriteText(file, "old"));
  // Only the echo is turned off for the expected failures; the lines are still kept for the
  // Contains check.
  Debug::SetEcho(false);
  // A directory where the file should go: the rename must fail.
  fs::create_directories(tmp.path() / "blocked");
  EXPECT_FALSE(storage.WriteText(tmp.path() / "blocked", "new"));
  EXPECT_FALSE(storage.WriteText(tmp.path() / "missing-dir" / "Save.json", "new"));
  Debug::SetEcho(true);
  EXPECT_TRUE(Debug::Contains("cannot write"));
  EXPECT_EQ(storage.ReadText(file), "old");
}

TEST(FileStorage, KilledWritersNeverLeaveAPartialFile) {
  // Children write big files over and over and are killed at random moments;
  // whatever is on disk afterwards must be one whole version.
  TempDir tmp;
  FileStorage storage(tmp.path());
  const fs::path file = tmp.path() / "Save.json";
  const std::string a(2'000'000, 'a'), b(2'000'000, 'b');
  ASSERT_TRUE(storage.WriteText(file, a));
  for (int round = 0; round < 8; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The loop has no end, so the child never gets back into the test runner. The waits grow
      // from 20 to 69 ms, so the kills fall at different points of a write.
      for (int i = 0;; ++i) storage.WriteText(file, i % 2 ? a : b);
    }
    ::usleep(20'000 + 7'000 * round);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The child has been waited for, so no writer is running during this read.
    const auto text = storage.ReadText(file);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == a || *text == b) << "round " << round << ": " << text->size() << " bytes";
  }
}

TEST(FileStorage, DataDirectoryChoice) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer; afterwards the pointer only tells whether
  // the variable was set.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/xdg", 1);
  // A given path wins over the environment. An empty XDG_DATA_HOME counts as unset and leads to
  // the path under HOME.
  EXPECT_EQ(FileStorage::ResolveDataDir("/given"), fs::path("/given"));
  EXPECT_EQ(FileStorage::ResolveDataDir(""), fs::path("/xdg/velgrad"));
  ::setenv("XDG_DATA_HOME", "", 1);
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(FileStorage::ResolveDataDir(""), fs::path(home) / ".local/share/velgrad");
  }
  if (oldXdg) {
    ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
