#include "engine/text/LruCache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedBeyondItsEntryBound) {
    LruCache<int> cache(2, 1000);
    cache.Insert("a", 1, 1);
    cache.Insert("b", 2, 1);
    ASSERT_NE(cache.Find("a"), nullptr);  // a is now newer than b
    cache.Insert("c", 3, 1);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(cache.Evictions(), 1u);
}

TEST(LruCacheTest, KeepsTotalCostInBoundsButAlwaysKeepsTheNewest) {
    LruCache<int> cache(100, 10);
    cache.Insert("a", 1, 4);
    cache.Insert("b", 2, 4);
    cache.Insert("c", 3, 4);  // 12 > 10: a goes
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.TotalCost(), 8u);
    cache.Insert("huge", 4, 50);  // alone over the bound, yet kept
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find("huge"), 4);
}

TEST(LruCacheTest, ReplacingAKeyKeepsOneEntry) {
    LruCache<std::string> cache(10, 100);
    cache.Insert("k", "old", 5);
    cache.Insert(std::string("k"), "new", 7);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.TotalCost(), 7u);
    EXPECT_EQ(*cache.Find("k"), "new");
    cache.Clear();
    EXPECT_EQ(cache.Find("k"), nullptr);
    EXPECT_EQ(cache.TotalCost(), 0u);
}

// A texture's tinted copies are keyed by its address: when it goes, they must all go, or a new
// texture at the same address would be drawn with the old one's pixels.
TEST(LruCacheTest, EraseIfForgetsEveryMatchingKeyAndItsCost) {
    LruCache<int> cache(10, 100);
    cache.Insert("tex1/red", 1, 3);
    cache.Insert("tex2/red", 2, 5);
    cache.Insert("tex1/blue", 3, 7);
    cache.EraseIf([](std::string_view key) { return key.substr(0, 5) == "tex1/"; });
    EXPECT_EQ(cache.Find("tex1/red"), nullptr);
    EXPECT_EQ(cache.Find("tex1/blue"), nullptr);
    EXPECT_EQ(*cache.Find("tex2/red"), 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.TotalCost(), 5u);
    EXPECT_EQ(cache.Evictions(), 0u) << "forgetting is not an eviction";
}

}  // namespace
}  // namespace engine
