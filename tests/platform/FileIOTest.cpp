/*
 * Tests the file helpers against a real file system: bounded reads, atomic writes, clearing of
 * leftover temporaries and making of directories. Each test works in its own TempDir and looks at
 * the result with plain streams and directory listings, so the helpers are not checked by
 * themselves. Failures are expected to come back as a result with a problem text.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/FileIO.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileIO, ReadsOnlyRegularFilesOfASaneSize) {
  TempDir tmp;
  std::ofstream(tmp / "ok.json") << "{}";
  std::ofstream(tmp / "big.json") << "{}";
  // Grows the file to exactly 2000 bytes: too large for the limit of 1000 below, and just allowed
  // by the later limit of 2000.
  fs::resize_file(tmp / "big.json", 2000);
  ASSERT_EQ(::mkfifo((tmp / "fifo.json").c_str(), 0600), 0);  // no writer: a plain read would wait forever
  fs::create_directory(tmp / "dir.json");
  struct Case {
    const char* name;
    fs::path file;
    const char* problem;
  };
  const Case cases[] = {
      {"Fifo", tmp / "fifo.json", "is not a regular file"},
      {"Device", "/dev/zero", "is not a regular file"},  // would never end
      {"Directory", tmp / "dir.json", "is a directory, not a file"},
      {"TooLarge", tmp / "big.json", "is larger than 1000 bytes"},
      {"Missing", tmp / "none.json", "no such file"},
  };
  for (const Case& c : cases) {
    const FileIO::ReadResult read = FileIO::ReadWhole(c.file, 1000);
    EXPECT_FALSE(read) << c.name;
    EXPECT_EQ(read.problem, c.problem) << c.name;
    // The flag is set only for a file that is absent, so a caller can tell that from one that is
    // there but cannot be read.
    EXPECT_EQ(read.missing, std::string(c.name) == "Missing") << c.name;
  }
  EXPECT_EQ(FileIO::ReadWhole(tmp / "ok.json", 1000).text, "{}");
  const FileIO::ReadResult atTheLimit = FileIO::ReadWhole(tmp / "big.json", 2000);
  ASSERT_TRUE(atTheLimit) << atTheLimit.problem;
  EXPECT_EQ(atTheLimit.text->size(), 2000u) << "the limit itself is allowed";
}

// A write that fails after it began (a full disk, a quota): here a file-size
// limit of 4 KB stops a 64 KB write half-way, in a child so the limit stays there.
TEST(FileIO, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  TempDir tmp;
  const fs::path file = tmp / "dialog.json";
  const std::string old = "{\"Phrases\":[]}\n";
  ASSERT_TRUE(FileIO::WriteAtomically(file, old));
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write returns EFBIG instead of killing the child
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The child answers through its exit status, since a failed expectation recorded there would
    // not reach the parent. It leaves by _exit, which runs no destructors, so its copy of tmp does
    // not delete the directory the parent still has to look at.
    const FileIO::WriteResult result = FileIO::WriteAtomically(file, std::string(64 * 1024, 'x'));
    ::_exit(!result.ok && result.problem == "File too large" ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reports the failure with the system's reason";
  EXPECT_EQ(Slurp(file), old);
  EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"dialog.json"}) << "no temporary file is left";
}

TEST(FileIO, ReplacingKeepsTheFilesPermissions) {
  TempDir tmp;
  const fs::path file = tmp / "Save.json";
  ASSERT_TRUE(FileIO::WriteAtomically(file, "a"));
  // A file moved into place brings its own permissions, so the old ones must be carried over to
  // the new content.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(FileIO::WriteAtomically(file, "b"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Slurp(file), "b");
}

TEST(FileIO, StaleTemporariesOfTheFileAreRemovedAndNothingElse) {
  TempDir tmp;
  const fs::path file = tmp / "Save.json";
  // A temporary is a dot, the file's name, a dot and six letters or digits. The first two names
  // fit; ".SaveT.json" belongs to another file, "toolong7" has eight characters and "ab-cd1" has a
  // hyphen.
  for (const char* name : {".Save.json.a1B2c3", ".Save.json.ZZZZZZ", ".SaveT.json.a1B2c3", ".Save.json.toolong7",
                           ".Save.json.ab-cd1", "Save.json", "notes.txt"}) {
    std::ofstream(tmp / name) << "x";
  }
  EXPECT_EQ(FileIO::RemoveStaleTemporaries(file), 2);
  EXPECT_EQ(Names(tmp.path()), (std::vector<std::string>{".Save.json.ab-cd1", ".Save.json.toolong7",
                                                          ".SaveT.json.a1B2c3", "Save.json", "notes.txt"}));
}

TEST(FileIO, ADirectoryForTheGamesFiles) {
  TempDir tmp;
  std::string problem;
  // Both missing levels are made in one call.
  EXPECT_TRUE(FileIO::PrepareDirectory(tmp / "a" / "b", problem));
  EXPECT_TRUE(fs::is_directory(tmp / "a" / "b"));
  EXPECT_FALSE(FileIO::PrepareDirectory("", problem));
  EXPECT_EQ(problem, "an empty path names no directory");
  std::ofstream(tmp / "file") << "x";
  EXPECT_FALSE(FileIO::PrepareDirectory(tmp / "file", problem));
  // Nothing can be made below a regular file.
  EXPECT_FALSE(FileIO::PrepareDirectory(tmp / "file" / "below", problem));
}

}  // namespace
