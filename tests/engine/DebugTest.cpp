#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"

TEST(Debug, KeepsLinesAndAppendsToTheLogFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("velgrad-debug-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Debug::SetEcho(false);
  Debug::ClearLines();
  Debug::SetLogFile(dir / "log.txt");
  Debug::Log("Миссия завершена");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  Debug::SetLogFile({});
  Debug::SetEcho(true);

  ASSERT_EQ(Debug::Lines().size(), 3u);
  EXPECT_EQ(Debug::Lines()[1].level, Debug::Level::Warning);
  EXPECT_TRUE(Debug::Contains("завершена"));
  EXPECT_FALSE(Debug::Contains("absent"));
  std::ifstream in(dir / "log.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Миссия завершена\nwarning: careful\nerror: broken\n");
  std::filesystem::remove_all(dir);
}
