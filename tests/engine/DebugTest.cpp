/*
 * Drives the static Debug log through its sink, its level prefixes and its cap on kept lines.
 * Lines, sink and echo switch are shared by both tests, so each clears the lines first and turns
 * echo back on afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"

TEST(Debug, KeepsLinesAndGivesThemToTheSink) {
  std::vector<std::string> sunk;
  Debug::SetEcho(false);
  Debug::ClearLines();
  Debug::SetSink([&](std::string_view line) { sunk.emplace_back(line); });
  Debug::Log("Миссия завершена");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  // The sink captures sunk by reference, so it must be detached before sunk goes. The line logged
  // next is kept but not passed on.
  Debug::SetSink(nullptr);
  Debug::Log("after");
  Debug::SetEcho(true);

  ASSERT_EQ(Debug::Lines().size(), 4u);
  EXPECT_EQ(Debug::Lines()[1].level, Debug::Level::Warning);
  EXPECT_TRUE(Debug::Contains("завершена"));
  EXPECT_FALSE(Debug::Contains("absent"));
  EXPECT_EQ(sunk, (std::vector<std::string>{"Миссия завершена", "warning: careful", "error: broken"}));
}

TEST(Debug, TheLinesKeptInMemoryAreCapped) {
  Debug::SetEcho(false);
  Debug::ClearLines();
  const std::size_t total = Debug::kMaxLines * 3 + 7;
  for (std::size_t i = 0; i < total; ++i) Debug::Log("line " + std::to_string(i));
  Debug::SetEcho(true);
  EXPECT_LE(Debug::Lines().size(), Debug::kMaxLines);
  EXPECT_GE(Debug::Lines().size(), Debug::kMaxLines / 2) << "the recent half stays";
  EXPECT_EQ(Debug::Lines().back().text, "line " + std::to_string(total - 1));
  // Only i = 0 can match, as no other number starts with 0.
  EXPECT_FALSE(Debug::Contains("line 0")) << "the oldest went";
  Debug::ClearLines();
}
