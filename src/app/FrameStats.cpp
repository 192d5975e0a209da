/*
 * Sums up the working time of frames, kept in seconds and printed in milliseconds; a frame exactly
 * on the budget does not count as over.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

void FrameStats::Add(double workSeconds) {
  ++frames_;
  total_ += workSeconds;
  worst_ = std::max(worst_, workSeconds);
  if (workSeconds > kBudget) ++over_;
}

std::string FrameStats::Summary() const {
  char text[160];
  std::snprintf(text, sizeof text, "%d frames, %.1f ms on average, the slowest %.1f ms, %d over the %.1f ms of a frame",
                frames_, meanMs(), worstMs(), over_, kBudget * 1000.0);
  return text;
}
