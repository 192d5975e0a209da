/*
 * Checks the shared random generator through its static calls: a seed fixes the whole run of
 * draws, and the integer and float ranges treat their ends differently. Because the generator's
 * state is global, the tests seed it before they draw.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<int> Draws(std::uint64_t seed) {
  Random::Seed(seed);
  std::vector<int> out;
  for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
  return out;
}

}  // namespace

TEST(Random, TheSameSeedReplaysTheSameChoicesAndAnotherDoesNot) {
  const std::vector<int> first = Draws(7);
  EXPECT_EQ(Draws(7), first);
  EXPECT_NE(Draws(8), first);
}

TEST(Random, AResetStartsFromSeedOne) {
  const std::vector<int> one = Draws(1);
  Random::Seed(99);
  Random::Range(0, 10);
  // The reset must undo both the seed of 99 and the draw made after it.
  StaticReset::All();
  EXPECT_EQ(Random::SeedUsed(), 1u);
  std::vector<int> again;
  for (int i = 0; i < 20; ++i) again.push_back(Random::Range(0, 1000));
  EXPECT_EQ(again, one);
}

TEST(Random, WholeNumbersIncludeTheLowerEndAndExcludeTheUpper) {
  Random::Seed(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-3, 3));
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  // An empty or reversed whole-number range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatsStayWithinBothEnds) {
  Random::Seed(4);
  float low = 10.0f, high = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float s = Random::Range(0.8f, 1.2f);
    ASSERT_GE(s, 0.8f);
    ASSERT_LE(s, 1.2f);
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_LT(low, 0.81f);
  EXPECT_GT(high, 1.19f);
  // Reversed float ends still give a value between the two.
  const float swapped = Random::Range(2.0f, 1.0f);
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LE(swapped, 2.0f);
}
