// The statistics counted from the events of play: a table of event sequences and what each
// leaves in the two stored records, then storing (not before loading, bad totals read as zero),
// and a bad stored value that costs only itself.
#include "Script/StatsRecorder.h"
#include "Script/StatsManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "support/TemporaryStorage.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Stackfall {
namespace {

using Engine::Storage::Preferences;
using Model::StatsData;
using Model::StatsManager;
using Model::StatsTotals;

// The recorder's first record is the static StatsManager::Data, so it is zeroed around each test.
// The storage member gives the test preferences of its own.
class StatsRecorderTest : public ::testing::Test {
protected:
    StatsRecorderTest() { StatsManager::Data = StatsData{}; }
    ~StatsRecorderTest() override { StatsManager::Data = StatsData{}; }
    Testing::TemporaryStorage storage;
};

// One row of the table: the events to play and what both records must hold afterwards.
struct CountCase {
    const char* name;
    // The day is passed by reference so that a case can move the calendar between two events; the
    // recorder reads it through its day function.
    std::function<void(StatsRecorder&, std::int32_t& day)> events;
    StatsData data;
    StatsTotals totals;
    // Found by GoogleTest through argument lookup; a failure then prints the case's name instead
    // of its raw bytes.
    friend void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }
};

// Days are written as year, month and day in one number. The cases never cross a month, so adding
// 1 gives the next day.
constexpr std::int32_t FirstDay = 20261223;

// Fields: totalLines, bestScore, bestLevel, clears2, clears3, clears4, piecesPlaced,
// secondsPlayed, linesDay. StatsData: blocks, linesToday, totalScore, games.
const CountCase CountCases[] = {
    {"AGameCountsWhenItBegins", [](StatsRecorder& r, auto&) { r.OnGameBegan(); }, {0, 0, 0, 1}, {}},
    {"ARestoredGameDoesNotCountAgainNorItsPoints",
     [](StatsRecorder& r, auto&) {
         // The 300 points were counted before the game was stored. Only the rise to 320 is added,
         // which gives a total score of 20, while the best score takes the full 320. No game is
         // counted.
         r.OnGameRestored(300);
         r.OnPieceLocked(0, 320, 2);
     },
     {4, 0, 20, 0},
     {0, 320, 2, 0, 0, 0, 1, 0, FirstDay}},
    {"EachLockIsAPieceOfFourBlocksAndItsRows",
     [](StatsRecorder& r, auto&) {
         // Six locks make 6 * 4 = 24 blocks and 0+1+2+3+4+2 = 12 lines. Two rows at once happen
         // twice, three and four once each; a single row has no counter of its own.
         r.OnGameBegan();
         for (int rows : {0, 1, 2, 3, 4, 2})
             r.OnPieceLocked(rows, 0, 1);
     },
     {24, 12, 0, 1},
     {12, 0, 1, 2, 1, 1, 6, 0, FirstDay}},
    {"TheBestScoreAndLevelAreTheHighestOfAnyGame",
     [](StatsRecorder& r, auto&) {
         // Scores arrive as running totals, so only the rise is added: 900 and then 50 for the
         // first game, 100 and then 20 for the second, 1070 in all. The best score comes from the
         // end of the first game, 950. The 25 given at its end is not added to the lines, which
         // come from the locks.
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
         // The first end raises the score from 0 to 400, the second from 400 to 400, so nothing is
         // added. No piece was locked, so linesDay stays 0.
         r.OnGameBegan();
         r.OnGameEnded(400, 12, 2);
         r.OnGameEnded(400, 12, 2);
     },
     {0, 0, 400, 1},
     {0, 400, 2, 0, 0, 0, 0, 0, 0}},
    {"TodaysLinesStartAgainOnANewDay",
     [](StatsRecorder& r, std::int32_t& day) {
         // The 3 lines of the first day leave linesToday when the date changes, and the lock on
         // the new day makes it 1. The overall total keeps both: 3 + 1 = 4.
         r.OnPieceLocked(3, 0, 1);
         day = FirstDay + 1;
         r.OnPieceLocked(1, 0, 1);
     },
     {8, 1, 0, 0},
     {4, 0, 1, 0, 1, 0, 2, 0, FirstDay + 1}},
    {"OnlyWholeSecondsOfRunningPlayAreKept",
     [](StatsRecorder& r, auto&) {
         // The negative time and the NaN are skipped: 0.6 + 0.6 + 0.5 = 1.7, kept as 1. Taking the
         // -1 as well would leave 0.7 and so 0 seconds, and an accepted NaN would spoil every
         // later sum.
         for (float s : {0.6f, 0.6f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f})
             r.OnPlayed(s);
     },
     {},
     {0, 0, 0, 0, 0, 0, 0, 1, 0}},
};

// Adds the parameter to the ordinary fixture, so each case also starts from zeroed data and its
// own storage.
class StatsCounting : public StatsRecorderTest, public testing::WithParamInterface<CountCase> {};

TEST_P(StatsCounting, CountsWhatEachEventMeans) {
    std::int32_t day = FirstDay;
    // The recorder keeps a reference to day through this function, so day is declared first and
    // outlives it.
    StatsRecorder recorder([&day] { return day; });
    recorder.Load();
    GetParam().events(recorder, day);
    EXPECT_EQ(recorder.Data(), GetParam().data);
    EXPECT_EQ(recorder.Totals(), GetParam().totals);
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Events, StatsCounting, testing::ValuesIn(CountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsRecorderTest, SavesBothRecordsAndReportsThemAfterTheNextStart) {
    {
        // In a block of its own, so this recorder is gone before the one that loads first is made.
        StatsRecorder early;
        early.OnGameBegan();
        early.Save(); // before Load: would put zeros over what is stored
        EXPECT_FALSE(Preferences::HasKey(StatsManager::STATS_KEY));
    }
    StatsRecorder recorder([] { return FirstDay; });
    recorder.Load();
    recorder.OnGameBegan();
    // Four rows in one lock give 4 lines, one count in clears_4 and, as for any piece, 4 blocks.
    recorder.OnPieceLocked(4, 800, 1);
    // The half second is cut off: the report below shows 61.
    recorder.OnPlayed(61.5f);
    recorder.Save();

    storage.Restart();
    // The static record would otherwise still hold the numbers of the first recorder, and the
    // report would prove nothing about the store.
    StatsManager::Data = StatsData{};
    StatsRecorder next;
    next.Load();
    EXPECT_EQ(next.Report(), "games=1\nlines=4\nbest_score=800\nbest_level=1\npieces=1\n"
                             "seconds=61\nclears_2=0\nclears_3=0\nclears_4=1\n");
    EXPECT_EQ(Preferences::GetString(StatsManager::STATS_KEY),
              R"({"totalBlocksPlaced":4,"linesToday":4,"totalScore":800,"totalGamesPlayed":1})");
}

TEST_F(StatsRecorderTest, UnreadableRecordsLoadAsZeros) {
    // Each text goes under both keys. The last two are proper objects whose one member is of the
    // wrong type or too large for the totals, and is unknown to the other record; all four end as
    // zeros.
    for (const char* text : {"{", "[1]", R"({"bestScore":"lots"})", R"({"clears4":1e12})"}) {
        Preferences::SetString(StatsTotals::Key, text);
        Preferences::SetString(StatsManager::STATS_KEY, text);
        // Unlike StatsManager::Load alone, which keeps the old data when a text cannot be parsed,
        // the recorder has to replace these numbers with zeros.
        StatsManager::Data = StatsData{1, 2, 3, 4};
        StatsRecorder recorder;
        recorder.Load();
        EXPECT_EQ(recorder.Totals(), StatsTotals{}) << text;
        EXPECT_EQ(recorder.Data(), StatsData{}) << text;
    }
}

// Rows of the best-scores table as the program writes them.
std::string Rows(std::initializer_list<std::string> rows) {
    // A length above 1 means that something already follows the bracket, so a comma is due before
    // the next row.
    std::string text = "[";
    for (const auto& row : rows)
        text += (text.size() > 1 ? "," : "") + row;
    return text + "]";
}
// The date is passed as text but written without quotes, so it lands in the JSON as a number. This
// lets a case write a negative one.
std::string Row(int score, int game, const char* date = "20261201") {
    return fmt::format(R"({{"score":{0},"lines":10,"level":2,"date":{1},"game":{2}}})", score, date,
                       game);
}
std::string ElevenRows() {
    std::string text = "[";
    // Scores fall from 1100 to 100 in steps of 100, so the row past the tenth is the one with 100
    // points.
    for (int i = 0; i < 11; ++i)
        text += (i ? "," : "") + Row(1100 - 100 * i, i + 1);
    return text + "]";
}

TEST_F(StatsRecorderTest, ABadStoredValueDropsOnlyItselfAndIsKeptAside) {
    const std::string goodStats =
        R"({"totalBlocksPlaced":40,"linesToday":2,"totalScore":900,"totalGamesPlayed":3})";
    const std::string goodTotals = R"({"totalLines":12,"bestScore":900,"bestLevel":2})";
    const StatsData goodData{40, 2, 900, 3};
    // Members not named here are zero, just as members missing from the stored text are read.
    const StatsTotals goodTotalsRecord{.totalLines = 12, .bestScore = 900, .bestLevel = 2};
    // Each case replaces one of three good stored values and says what all three must load as, so
    // damage that spreads to a neighbour shows up.
    struct Case {
        const char* what;
        std::string key;
        std::string stored;
        std::vector<std::int32_t> bestScores; // what is kept, in order
        StatsData data;
        StatsTotals totals;
        // Part of the expected error line. Rows are counted from 1 in it, so the middle row of
        // three is row 2.
        const char* dropped; // in the log line; none: nothing dropped, nothing kept aside
    };
    // The good table holds 900 and 300, which is what the cases about the other two keys expect to
    // see untouched. A bad row takes only itself out, a bad counter becomes 0 alone, and rows in
    // the wrong order are sorted without being reported.
    const Case cases[] = {
        {"an 11th row",
         Model::BestScores::Key,
         ElevenRows(),
         {1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200},
         goodData,
         goodTotalsRecord,
         "1 rows past the 10 best"},
        {"a negative date",
         Model::BestScores::Key,
         Rows({Row(900, 3), Row(500, 2, "-20261201"), Row(300, 1)}),
         {900, 300},
         goodData,
         goodTotalsRecord,
         R"(row 2 ("date" is negative))"},
        {"a row that is not a row",
         Model::BestScores::Key,
         Rows({Row(900, 3), "12", Row(300, 1)}),
         {900, 300},
         goodData,
         goodTotalsRecord,
         "row 2 (not a JSON object)"},
        {"a row out of order, which is no fault",
         Model::BestScores::Key,
         Rows({Row(300, 1), Row(900, 3), Row(500, 2)}),
         {900, 500, 300},
         goodData,
         goodTotalsRecord,
         nullptr},
        {"a table that is not JSON",
         Model::BestScores::Key,
         "[{",
         {},
         goodData,
         goodTotalsRecord,
         "not JSON"},
        {"a total score of 10^30",
         std::string(StatsManager::STATS_KEY),
         R"({"totalBlocksPlaced":40,"linesToday":2,"totalScore":1e30,"totalGamesPlayed":3})",
         {900, 300},
         {40, 2, 0, 3},
         goodTotalsRecord,
         R"("totalScore" is not a 32-bit integer)"},
        {"a best level that is a text",
         StatsTotals::Key,
         R"({"totalLines":12,"bestScore":900,"bestLevel":"two"})",
         {900, 300},
         goodData,
         {.totalLines = 12, .bestScore = 900},
         R"("bestLevel" is not a 32-bit integer)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the copy kept aside always gets the number 1 in its name.
        Testing::TemporaryStorage folder;
        Preferences::SetString(StatsManager::STATS_KEY, goodStats);
        Preferences::SetString(StatsTotals::Key, goodTotals);
        Preferences::SetString(Model::BestScores::Key, Rows({Row(900, 3), Row(300, 1)}));
        // Written last, over the good value of the same key.
        Preferences::SetString(c.key, c.stored);
        // The values have to be on disk before the restart, because the recorder is to read them
        // from there.
        ASSERT_TRUE(Preferences::Flush());
        folder.Restart();
        // Leaves only the lines logged by the load below to be searched.
        Engine::Log::ClearCaptured();

        StatsRecorder recorder;
        recorder.Load();
        std::vector<std::int32_t> scores;
        for (const auto& entry : recorder.Best().Entries())
            scores.push_back(entry.score);
        EXPECT_EQ(scores, c.bestScores);
        EXPECT_EQ(recorder.Data(), c.data);
        EXPECT_EQ(recorder.Totals(), c.totals);

        const auto copy = folder.Folder() / "preferences.json.1.corrupt";
        // A case without a fault must leave no copy and no error, and has nothing further to
        // compare.
        if (!c.dropped) {
            EXPECT_FALSE(std::filesystem::exists(copy));
            EXPECT_FALSE(Engine::Log::Contains(Engine::LogLevel::Error, "dropped"));
            continue;
        }
        EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Error, c.dropped));
        const auto kept = Engine::Storage::ReadAllText(copy);
        ASSERT_TRUE(kept.Ok());
        std::string error;
        const auto values = Preferences::Parse(kept.text, error);
        ASSERT_TRUE(values);
        // The copy holds only the key that had a fault, with its stored text unchanged; the two
        // good values are not in it.
        EXPECT_EQ(*values, (Preferences::Values{{c.key, c.stored}})) << "the text as it was";

        // What was kept is what the store holds now: the next start drops nothing more.
        recorder.Save();
        folder.Restart();
        Engine::Log::ClearCaptured();
        StatsRecorder next;
        next.Load();
        // Compared with the first recorder rather than with the table, so the entries must match
        // in full and not only in their scores.
        EXPECT_EQ(next.Best().Entries(), recorder.Best().Entries());
        EXPECT_EQ(next.Data(), c.data);
        EXPECT_FALSE(Engine::Log::Contains(Engine::LogLevel::Error, "dropped"));
    }
}

} // namespace
} // namespace Stackfall
