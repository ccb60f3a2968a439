// Pool<T> callbacks and limits; Random ranges and seeding.
#include "engine/core/Pool.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

// Checks the pool by logging its callbacks in order, and the random generator by bounds and by
// replaying a seed. In the pool test, items are numbered as they are created, so the log shows
// which one was reused, kept or dropped. The generator is shared static state, so each part that
// depends on a sequence seeds it first.
TEST(Pool, ReusesReleasedItemsAndCallsEachCallback) {
    std::vector<std::string> calls;
    int made = 0;
    Pool<int> pool({.create =
                        [&] {
                            calls.push_back("create");
                            return ++made;
                        },
                    .onGet = [&](int& i) { calls.push_back("get " + std::to_string(i)); },
                    .onRelease = [&](int& i) { calls.push_back("release " + std::to_string(i)); },
                    .onDestroy = [&](int& i) { calls.push_back("destroy " + std::to_string(i)); },
                    .doubleReleaseCheck = true,
                    .initialCapacity = 2,
                    .maximum = 1});
    const int a = pool.Get();
    const int b = pool.Get();
    EXPECT_EQ(pool.CountActive(), 2u);
    pool.Release(a);
    pool.Release(b); // beyond the maximum of 1: dropped
    EXPECT_EQ(pool.Get(), a);
    // The initial capacity creates nothing in advance: create runs only when Get finds no free
    // item. Item 2 gets its release callback before being destroyed as surplus.
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "get 1", "create", "get 2", "release 1",
                                               "release 2", "destroy 2", "get 1"}));
    // The dropped item no longer counts, which leaves item 1, now active again.
    EXPECT_EQ(pool.CountAll(), 1u);
}

TEST(Pool, DoubleReleaseIsAnErrorOnlyWithTheCheck) {
    Pool<int> checked({.create = [] { return 7; }});
    const int item = checked.Get();
    checked.Release(item);
    // The check is on by default, and the refused release leaves the free count at 1.
    EXPECT_THROW(checked.Release(item), PoolDoubleReleaseError);
    EXPECT_EQ(checked.CountInactive(), 1u);

    Pool<int> unchecked({.create = [] { return 7; }, .doubleReleaseCheck = false});
    unchecked.Release(unchecked.Get());
    EXPECT_NO_THROW(unchecked.Release(7));
}

TEST(Random, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random::Seed(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const float f = Random::Range(-0.05f, 0.05f);
        ASSERT_GE(f, -0.05f);
        ASSERT_LE(f, 0.05f);
        // The integer upper bound is excluded, so the draws are 0, 1 or 2, while the float range
        // may return either end.
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        sawLow |= n == 0;
        sawHigh |= n == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);

    Random::Seed(7);
    const float first = Random::Value();
    const int second = Random::Range(0, 1000);
    // Both draws advance the same generator, so the replay has to make them in the same order.
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
}
