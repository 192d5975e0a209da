/*
 * Checks a cache bounded by a number of entries and by a total of bytes, where the entry unused
 * for longest leaves first. Insert takes the size of each value from the caller.
 */
#include "platform/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Cache = LruCache<std::string, int>;

// Find counts as a use, so asking this also makes the entry the most recent.
bool Holds(Cache& cache, const std::string& key) { return cache.Find(key) != nullptr; }

TEST(LruCacheTest, CountBoundEvictsTheLeastRecentlyUsed) {
  Cache cache({3, 1000});
  cache.Insert("a", 1, 1);
  cache.Insert("b", 2, 1);
  cache.Insert("c", 3, 1);
  ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
  EXPECT_EQ(*cache.Find("a"), 1);
  cache.Insert("d", 4, 1);  // b is the oldest
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_FALSE(Holds(cache, "b"));
  EXPECT_TRUE(Holds(cache, "c"));
  EXPECT_TRUE(Holds(cache, "a"));
  EXPECT_TRUE(Holds(cache, "d"));
  EXPECT_EQ(cache.evictions(), 1u);
}

TEST(LruCacheTest, ByteBoundEvictsUntilTheNewValueFits) {
  Cache cache({100, 10});
  cache.Insert("a", 1, 4);
  cache.Insert("b", 2, 4);
  cache.Insert("c", 3, 5);  // 13 bytes: a goes
  EXPECT_EQ(cache.bytes(), 9u);
  EXPECT_FALSE(Holds(cache, "a"));
  // The other entries leave, yet the new one stays although 50 is over the limit of 10; the next
  // insert pushes it out.
  cache.Insert("huge", 4, 50);  // alone over the budget, but it is about to be drawn
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.bytes(), 50u);
  EXPECT_TRUE(Holds(cache, "huge"));
  cache.Insert("small", 5, 1);
  EXPECT_FALSE(Holds(cache, "huge"));
  EXPECT_EQ(cache.bytes(), 1u);
}

TEST(LruCacheTest, InsertingAgainReplacesTheValueAndItsBytes) {
  Cache cache({10, 100});
  cache.Insert("a", 1, 30);
  // The old 30 bytes are taken off before the 10 are added, and a replacement is not an eviction.
  cache.Insert("a", 2, 10);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.bytes(), 10u);
  EXPECT_EQ(*cache.Find("a"), 2);
  EXPECT_EQ(cache.evictions(), 0u);
}

TEST(LruCacheTest, TighterLimitsTrimAtOnceAndValuesAreDestroyed) {
  auto alive = std::make_shared<int>(0);
  LruCache<int, std::shared_ptr<int>> cache({10, 100});
  for (int i = 0; i < 5; ++i) cache.Insert(i, alive, 1);
  // Five copies in the cache and the local one; the count shows when the cache lets values go.
  EXPECT_EQ(alive.use_count(), 6);
  cache.SetLimits({2, 100});
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(alive.use_count(), 3);
  EXPECT_NE(cache.Find(4), nullptr);
  EXPECT_NE(cache.Find(3), nullptr);
  cache.Clear();
  EXPECT_EQ(alive.use_count(), 1);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
