#pragma once
#include <cstdint>

#include "engine/StaticReset.h"

// The one source of every random choice in the game: opponents' jumps, the
// duel's wheel, the slider's speeds, the arcade's random levels. A run
// seeded with the same number replays the same game, which is what makes a
// script or a test of a fight repeatable. The window seeds it from the
// clock, the runner with --seed (1 when not given).
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t SeedUsed() { return seed_; }

  // A float from min to max, both ends included (a reversed range is swapped).
  static float Range(float min, float max);
  // A whole number from min up to, but not including, max; min when the
  // range is empty.
  static int Range(int min, int max);
  // 0 <= value < 1.
  static double Unit();

 private:
  static std::uint64_t Next();

  static inline std::uint64_t seed_ = 1;
  static inline std::uint64_t state_ = 0;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Seed(1); });
};
