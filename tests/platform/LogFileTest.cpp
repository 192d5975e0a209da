/*
 * Checks that the log is appended to across starts and moved to a single older file before a line
 * would push it past its size.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/LogFile.h"
#include "support/TempDir.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LogFile, AppendsAcrossStartsAndTurnsOverPastItsSize) {
  TempDir tmp;
  const auto file = tmp / "log.txt";
  {
    // The block ends the first log's life before the second one opens the same file.
    LogFile log(file, 100);
    log.Write("first start");  // 12 bytes with the newline
  }
  LogFile log(file, 100);
  log.Write("second start");
  EXPECT_EQ(Slurp(file), "first start\nsecond start\n");
  const std::string line(39, 'x');  // 40 with the newline
  log.Write(line);                   // 65
  log.Write(line);                   // 105 would pass 100: turned over first
  EXPECT_EQ(Slurp(tmp / "log.txt.1"), "first start\nsecond start\n" + line + "\n");
  EXPECT_EQ(Slurp(file), line + "\n");
  // Two lines of 40 bytes fit and a third would make 120, so these ten lines turn the file over
  // several times.
  for (int i = 0; i < 10; ++i) log.Write(line);
  EXPECT_LE(std::filesystem::file_size(file), 100u);
  EXPECT_LE(std::filesystem::file_size(tmp / "log.txt.1"), 100u) << "only one older file, never growing";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 2);
}

}  // namespace
