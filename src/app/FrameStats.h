#pragma once
#include <string>

// How long the window's frames took to compute and draw (the loop's own
// sleeping left out), so a player or a developer can see from the log
// whether the machine keeps up with 60 frames a second.
class FrameStats {
 public:
  static constexpr double kBudget = 1.0 / 60.0;

  void Add(double workSeconds);

  int frames() const { return frames_; }
  int overBudget() const { return over_; }
  double meanMs() const { return frames_ ? total_ / frames_ * 1000.0 : 0.0; }
  double worstMs() const { return worst_ * 1000.0; }
  // "412 frames, 3.1 ms on average, the slowest 9.8 ms, 0 over the 16.7 ms of a frame"
  std::string Summary() const;

 private:
  int frames_ = 0;
  int over_ = 0;
  double total_ = 0.0;
  double worst_ = 0.0;
};
