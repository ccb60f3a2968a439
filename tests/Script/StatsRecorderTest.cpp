// The statistics counted from the events of play: a table of event sequences and what each
// leaves in the two stored records, then storing (not before loading, bad totals read as zero).
#include "Script/StatsRecorder.h"
#include "Script/StatsManager.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace Stackfall {
namespace {

using Engine::Storage::Preferences;
using Model::StatsData;
using Model::StatsManager;
using Model::StatsTotals;

class StatsRecorderTest : public ::testing::Test {
protected:
    StatsRecorderTest() { StatsManager::Data = StatsData{}; }
    ~StatsRecorderTest() override { StatsManager::Data = StatsData{}; }
    Testing::TemporaryStorage storage;
};

struct CountCase {
    const char* name;
    std::function<void(StatsRecorder&, std::int32_t& day)> events;
    StatsData data;
    StatsTotals totals;
    friend void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }
};

constexpr std::int32_t FirstDay = 20261223;

// Fields: totalLines, bestScore, bestLevel, clears2, clears3, clears4, piecesPlaced,
// secondsPlayed, linesDay. StatsData: blocks, linesToday, totalScore, games.
const CountCase CountCases[] = {
    {"AGameCountsWhenItBegins", [](StatsRecorder& r, auto&) { r.OnGameBegan(); }, {0, 0, 0, 1}, {}},
    {"ARestoredGameDoesNotCountAgainNorItsPoints",
     [](StatsRecorder& r, auto&) {
         r.OnGameRestored(300);
         r.OnPieceLocked(0, 320, 2);
     },
     {4, 0, 20, 0},
     {0, 320, 2, 0, 0, 0, 1, 0, FirstDay}},
    {"EachLockIsAPieceOfFourBlocksAndItsRows",
     [](StatsRecorder& r, auto&) {
         r.OnGameBegan();
         for (int rows : {0, 1, 2, 3, 4, 2})
             r.OnPieceLocked(rows, 0, 1);
     },
     {24, 12, 0, 1},
     {12, 0, 1, 2, 1, 1, 6, 0, FirstDay}},
    {"TheBestScoreAndLevelAreTheHighestOfAnyGame",
     [](StatsRecorder& r, auto&) {
         r.OnGameBegan();
         r.OnPieceLocked(1, 900, 3);
         r.OnGameEnded(950, 25, 3);
         r.OnGameBegan();
         r.OnPieceLocked(1, 100, 1);
         r.OnGameEnded(120, 2, 1);
     },
     {8, 2, 1070, 2},
     {2, 950, 3, 0, 0, 0, 2, 0, FirstDay}},
    {"AnEndCountedTwiceAddsNothing",
     [](StatsRecorder& r, auto&) {
         r.OnGameBegan();
         r.OnGameEnded(400, 12, 2);
         r.OnGameEnded(400, 12, 2);
     },
     {0, 0, 400, 1},
     {0, 400, 2, 0, 0, 0, 0, 0, 0}},
    {"TodaysLinesStartAgainOnANewDay",
     [](StatsRecorder& r, std::int32_t& day) {
         r.OnPieceLocked(3, 0, 1);
         day = FirstDay + 1;
         r.OnPieceLocked(1, 0, 1);
     },
     {8, 1, 0, 0},
     {4, 0, 1, 0, 1, 0, 2, 0, FirstDay + 1}},
    {"OnlyWholeSecondsOfRunningPlayAreKept",
     [](StatsRecorder& r, auto&) {
         for (float s : {0.6f, 0.6f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f})
             r.OnPlayed(s);
     },
     {},
     {0, 0, 0, 0, 0, 0, 0, 1, 0}},
};

class StatsCounting : public StatsRecorderTest, public testing::WithParamInterface<CountCase> {};

TEST_P(StatsCounting, CountsWhatEachEventMeans) {
    std::int32_t day = FirstDay;
    StatsRecorder recorder([&day] { return day; });
    recorder.Load();
    GetParam().events(recorder, day);
    EXPECT_EQ(recorder.Data(), GetParam().data);
    EXPECT_EQ(recorder.Totals(), GetParam().totals);
}

INSTANTIATE_TEST_SUITE_P(Events, StatsCounting, testing::ValuesIn(CountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsRecorderTest, SavesBothRecordsAndReportsThemAfterTheNextStart) {
    {
        StatsRecorder early;
        early.OnGameBegan();
        early.Save(); // before Load: would put zeros over what is stored
        EXPECT_FALSE(Preferences::HasKey(StatsManager::STATS_KEY));
    }
    StatsRecorder recorder([] { return FirstDay; });
    recorder.Load();
    recorder.OnGameBegan();
    recorder.OnPieceLocked(4, 800, 1);
    recorder.OnPlayed(61.5f);
    recorder.Save();

    storage.Restart();
    StatsManager::Data = StatsData{};
    StatsRecorder next;
    next.Load();
    EXPECT_EQ(next.Report(), "games=1\nlines=4\nbest_score=800\nbest_level=1\npieces=1\n"
                             "seconds=61\nclears_2=0\nclears_3=0\nclears_4=1\n");
    EXPECT_EQ(Preferences::GetString(StatsManager::STATS_KEY),
              R"({"totalBlocksPlaced":4,"linesToday":4,"totalScore":800,"totalGamesPlayed":1})");
}

TEST_F(StatsRecorderTest, UnreadableRecordsLoadAsZeros) {
    for (const char* text : {"{", "[1]", R"({"bestScore":"lots"})", R"({"clears4":1e12})"}) {
        Preferences::SetString(StatsTotals::Key, text);
        Preferences::SetString(StatsManager::STATS_KEY, text);
        StatsManager::Data = StatsData{1, 2, 3, 4};
        StatsRecorder recorder;
        recorder.Load();
        EXPECT_EQ(recorder.Totals(), StatsTotals{}) << text;
        EXPECT_EQ(recorder.Data(), StatsData{}) << text;
    }
}

} // namespace
} // namespace Stackfall
