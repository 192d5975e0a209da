#include "engine/Random.h"

#include <utility>

// splitmix64: tiny, fast, and the same numbers on every compiler and
// standard library, unlike the std distributions.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  state_ = seed;
}

double Random::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 53 bits mapped onto [0, 1], so that both ends can come up.
  const double t = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Next() % span));
}
