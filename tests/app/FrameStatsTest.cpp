/*
 * Checks the frame tally's count, mean, worst and summary text for five known frames, and the
 * summary for none.
 */
#include "app/FrameStats.h"

#include <gtest/gtest.h>

TEST(FrameStats, CountsTheFramesThatMissTheSixtiethOfASecond) {
  FrameStats stats;
  for (double ms : {2.0, 4.0, 16.0, 17.0, 30.0}) stats.Add(ms / 1000.0);
  EXPECT_EQ(stats.frames(), 5);
  // 1000 / 60 is about 16.67, so 16.0 passes while 17.0 and 30.0 count; the mean is 69 / 5.
  EXPECT_EQ(stats.overBudget(), 2);
  EXPECT_NEAR(stats.meanMs(), 13.8, 1e-9);
  EXPECT_NEAR(stats.worstMs(), 30.0, 1e-9);
  EXPECT_EQ(stats.Summary(), "5 frames, 13.8 ms on average, the slowest 30.0 ms, 2 over the 16.7 ms of a frame");
}

TEST(FrameStats, NoFramesIsNoAverage) {
  const FrameStats stats;
  EXPECT_EQ(stats.Summary(), "0 frames, 0.0 ms on average, the slowest 0.0 ms, 0 over the 16.7 ms of a frame");
}
