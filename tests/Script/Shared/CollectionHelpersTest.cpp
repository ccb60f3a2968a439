// The collection helpers and the flag/integer conversions.
#include "Script/Model/Block.h"
#include "Script/Shared/BoolExtension.h"
#include "Script/Shared/ICollectionExtension.h"
#include "Script/Shared/IntExtension.h"
#include "Script/Shared/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <list>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Stackfall::Shared;

TEST(CollectionExtension, ExtremesAndSearch) {
    const std::vector<int> values = {3, 1, 2};
    EXPECT_EQ(CollectionExtension::Min(values), 1);
    EXPECT_EQ(CollectionExtension::Max(values), 3);
    // An empty collection gives the type's zero value and does not throw, so a caller cannot tell
    // it from a real extreme of 0.
    EXPECT_EQ(CollectionExtension::Min(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionExtension::Max(std::vector<float>{}), 0.0f);
    EXPECT_EQ(CollectionExtension::Min(std::vector<float>{2.5f, -1.5f, 4.0f}), -1.5f);

    // A linked list has no random access, so the search must manage with plain iteration. No match
    // gives 0, the same as finding a 0 would.
    const std::list<int> sequence = {1, 2, 3};
    EXPECT_EQ(CollectionExtension::FindFirst(sequence, [](int x) { return x > 1; }), 2);
    EXPECT_EQ(CollectionExtension::FindFirst(sequence, [](int x) { return x > 5; }), 0);
}

TEST(CollectionExtension, AmongEqualExtremesTheEarliestWins) {
    // Only the key takes part in the comparison. The id marks which of two equal items was
    // returned.
    struct Item {
        int key;
        int id;
        bool operator<(const Item& other) const { return key < other.key; }
    };
    // Key 1 is shared by ids 1 and 2 and key 3 by ids 3 and 4. The earlier id is expected both
    // times, so Max must replace its candidate only for a strictly greater item.
    const std::vector<Item> items = {{2, 0}, {1, 1}, {1, 2}, {3, 3}, {3, 4}};
    EXPECT_EQ(CollectionExtension::Min(items).id, 1);
    EXPECT_EQ(CollectionExtension::Max(items).id, 3);
}

TEST(CollectionExtension, FirstPadsWithEmptyValuesAndStopsEarly) {
    EXPECT_EQ(CollectionExtension::First(std::vector<int>{7, 8}, 4),
              (std::vector<int>{7, 8, 0, 0}));
    EXPECT_EQ(CollectionExtension::First(std::vector<int>{7, 8, 9}, 2), (std::vector<int>{7, 8}));
    // Too large a count is padded, but a negative one is an error.
    EXPECT_THROW(CollectionExtension::First(std::vector<int>{1}, -1), std::out_of_range);
}

TEST(CollectionExtension, MapAndIterateKeepOrder) {
    using Stackfall::Model::Block;
    using Stackfall::Model::Position;
    const std::vector<Position> cells = {{0, 0}, {0, 1}};
    const auto blocks = CollectionExtension::Map(
        cells, [](const Position& p) { return std::make_shared<Block>(p, PieceType::S); });
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->Position, Position(0, 0));
    EXPECT_EQ(blocks[1]->Position, Position(0, 1));

    // The callback gets each element with its index, counted from 0.
    std::vector<std::pair<char, int>> seen;
    CollectionExtension::Iterate(std::string("abc"),
                                 [&](char c, int i) { seen.emplace_back(c, i); });
    EXPECT_EQ(seen, (std::vector<std::pair<char, int>>{{'a', 0}, {'b', 1}, {'c', 2}}));
}

TEST(ListExtension, InPlaceOperations) {
    std::vector<int> list = {1, 2, 3};
    // The arguments are the value and how many times to append it. A count of 0 or below adds
    // nothing, so no 5 appears in the list.
    ListExtension::Add(list, 9, 3);
    ListExtension::Add(list, 5, 0);
    ListExtension::Add(list, 5, -2);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 9, 9, 9}));
    // The first element is removed as well as returned, leaving 2, 3, 9, 9, 9 for the swap.
    EXPECT_EQ(ListExtension::TakeFirst(list), 1);
    ListExtension::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 9, 9, 9}));
    // With five elements the last valid index is 4.
    EXPECT_THROW(ListExtension::Swap(list, 0, 5), std::out_of_range);
    std::vector<int> empty;
    EXPECT_THROW(ListExtension::TakeFirst(empty), std::out_of_range);
}

TEST(ListExtension, ShuffleIsAPermutationThatReachesEveryOrder) {
    // The fixed seed gives the same sequence of numbers on each run.
    std::mt19937 rnd(1);
    std::vector<int> single = {4};
    ListExtension::Shuffle(single, rnd);
    EXPECT_EQ(single, std::vector<int>{4});

    // Three different elements have 3 * 2 * 1 = 6 orders. Over 200 shuffles each should turn up
    // about 33 times, so one that is absent points to a shuffle that cannot reach it.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> list = {1, 2, 3};
        ListExtension::Shuffle(list, rnd);
        // Sorting a copy keeps the shuffled order for the set below.
        std::vector<int> sorted = list;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(FlagConversions, OnlyOneIsTrue) {
    EXPECT_EQ(BoolExtension::IntValue(true), 1);
    EXPECT_EQ(BoolExtension::IntValue(false), 0);
    EXPECT_TRUE(IntExtension::BoolValue(BoolExtension::IntValue(true)));
    // This differs from the language's own conversion, where 2, -1 and 100 would all be true.
    for (int value : {0, 2, -1, 100})
        EXPECT_FALSE(IntExtension::BoolValue(value)) << value;
}

TEST(IntExtension, SaturatingAddStopsAtTheLimits) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t value;
        // Wider than the value, so an amount may itself lie far outside the range of the result.
        std::int64_t amount;
        std::int32_t sum;
    };
    // The last but one case rules out simply adding in 64 bits and clamping afterwards: -10 plus
    // the smallest 64-bit number overflows that type too, which is undefined for signed integers.
    // The final case shows that a value at the limit can still move away from it.
    const Case cases[] = {{1, 2, 3},
                          {most - 1, 5, most},
                          {least + 1, -5, least},
                          {0, std::numeric_limits<std::int64_t>::max(), most},
                          {-10, std::numeric_limits<std::int64_t>::min(), least},
                          {most, -1, most - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(IntExtension::SaturatingAdd(c.value, c.amount), c.sum)
            << c.value << " + " << c.amount;
}
