// Play statistics: the stored JSON text, loading and the bad-input rule.
#include "Script/StatsManager.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Storage::Preferences;
using Stackfall::Model::StatsData;
using Stackfall::Model::StatsManager;

namespace {

// StatsManager::Data is static and outlives a test, so it is zeroed on the way in and on the way
// out.
class StatsManagerTest : public ::testing::Test {
protected:
    StatsManagerTest() { StatsManager::Data = StatsData{}; }
    ~StatsManagerTest() override { StatsManager::Data = StatsData{}; }
    Stackfall::Testing::TemporaryStorage storage;
};

} // namespace

TEST_F(StatsManagerTest, NothingStoredLoadsZeros) {
    // Not zero, so that the zeros below can only come from Load, which counts an empty store as
    // success.
    StatsManager::Data.totalScore = 5;
    ASSERT_TRUE(StatsManager::Load());
    EXPECT_EQ(StatsManager::Data, StatsData{});
}

TEST_F(StatsManagerTest, ChangesAreSavedAsCompactJsonInOrder) {
    // No separate save is called: adding to a counter writes the whole record to the preferences
    // at once.
    StatsManager::AddScore(120);
    EXPECT_EQ(Preferences::GetString(StatsManager::STATS_KEY),
              R"({"totalBlocksPlaced":0,"linesToday":0,"totalScore":120,"totalGamesPlayed":0})");
    StatsManager::AddLines(3);
    StatsManager::AddLines(3);
    StatsManager::AddBlocksPlaced(4);
    // Takes the 3 + 3 lines of today back to 0 and leaves the other counters as they are.
    StatsManager::ResetDailyLines();
    StatsManager::AddGamePlayed();
    EXPECT_EQ(Preferences::GetString(StatsManager::STATS_KEY),
              R"({"totalBlocksPlaced":4,"linesToday":0,"totalScore":120,"totalGamesPlayed":1})");

    storage.Restart(); // flushed to disk
    // Zeroed after the restart, so the values compared below must have been read back from the
    // store.
    StatsManager::Data = StatsData{};
    ASSERT_TRUE(StatsManager::Load());
    EXPECT_EQ(StatsManager::Data, (StatsData{4, 0, 120, 1}));
}

TEST_F(StatsManagerTest, CountersSaturate) {
    // One below the limit: adding 100 would overflow a 32-bit integer, and the sum stops at the
    // maximum instead.
    StatsManager::Data.totalScore = std::numeric_limits<std::int32_t>::max() - 1;
    StatsManager::AddScore(100);
    EXPECT_EQ(StatsManager::Data.totalScore, std::numeric_limits<std::int32_t>::max());
    StatsManager::AddLines(-5); // negative counts are added as they come
    EXPECT_EQ(StatsManager::Data.linesToday, -5);
}

TEST_F(StatsManagerTest, AnUnparseableRecordIsReportedAndKeepsData) {
    const StatsData before{1, 2, 3, 4};
    // The first is not JSON at all; the other two are valid JSON but not an object. All three fail
    // in the same way.
    for (const char* text : {"{", "[]", "42"}) {
        // Set again for each text, so that one round cannot hide a change made by another.
        StatsManager::Data = before;
        Preferences::SetString(StatsManager::STATS_KEY, text);
        std::string error;
        EXPECT_FALSE(StatsManager::Load(&error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(StatsManager::Data, before) << text;
    }
    // A counter that is not a 32-bit integer costs only itself.
    const char* badCounters[] = {
        R"({"totalBlocksPlaced":5,"totalScore":"many"})",
        R"({"totalBlocksPlaced":5,"totalScore":1.5})",
        R"({"totalBlocksPlaced":5,"totalScore":2147483648})",
        R"({"totalBlocksPlaced":5,"totalScore":-2147483649})",
        R"({"totalBlocksPlaced":5,"totalScore":null})",
    };
    // The third and fourth texts are one past either end of the 32-bit range. Load still succeeds.
    // The expected record has 0 for linesToday and totalGamesPlayed, not the 2 and 4 from before,
    // because members missing from the text are zeroed too.
    for (const char* text : badCounters) {
        StatsManager::Data = before;
        Preferences::SetString(StatsManager::STATS_KEY, text);
        EXPECT_TRUE(StatsManager::Load()) << text;
        EXPECT_EQ(StatsManager::Data, (StatsData{5, 0, 0, 0})) << text;
    }
    // Missing members load as zero; unknown members are ignored.
    Preferences::SetString(StatsManager::STATS_KEY, R"({"totalScore":7,"other":true})");
    ASSERT_TRUE(StatsManager::Load());
    // Data held 5 blocks from the loop above; the 0 shows that a load replaces the whole record
    // instead of merging into it.
    EXPECT_EQ(StatsManager::Data, (StatsData{0, 0, 7, 0}));
}
