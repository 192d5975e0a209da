#pragma once
#include <cstdint>

// Simulated time of a scene. The clock moves only when the scene steps:
// `time` is the time of the frame being run, `deltaTime` the step that led
// to it. Headless runs step by a fixed 1/60 s, the window by real time.
struct Clock {
  double time = 0.0;
  float deltaTime = 0.0f;
  std::uint64_t frameCount = 0;

  void Advance(float dt) {
    deltaTime = dt;
    time += dt;
    ++frameCount;
  }
};
