// The table of best scores: where ended games go (order, ties, the bound of ten, a game that
// ends again after a continue), and reading it back, where bad stored data is an empty table.
#include "Script/BestScores.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace Stackfall::Model {
namespace {

// One call of Record with the answer expected from it. The place is a zero-based index at the time
// of the call, so a later, better game may push the entry down; nullopt means that the game was
// not kept.
struct Ended {
    std::int32_t score;
    std::int32_t game;
    std::optional<std::size_t> place; // what Record answers
};

struct TableCase {
    const char* name;
    std::vector<Ended> games;
    // The table afterwards as (score, game), best first.
    std::vector<std::pair<std::int32_t, std::int32_t>> table;
    // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }
};

// Ten games scoring 1000, 900, ... 100 (games 1 to 10), then the given ones.
std::vector<Ended> FullTableThen(std::vector<Ended> more) {
    std::vector<Ended> games;
    // Scores fall with each game, so each one lands at the end: i = 0 gives 1000 for game 1 at
    // place 0, and i = 9 gives 100 for game 10 at place 9.
    for (std::int32_t i = 0; i < 10; ++i)
        games.push_back({1000 - 100 * i, i + 1, static_cast<std::size_t>(i)});
    games.insert(games.end(), more.begin(), more.end());
    return games;
}

// The table that FullTableThen leads to: the nine rows from 1000 down to 200, then the given entry
// as the tenth. With (150, 11) the row (100, 10) has been pushed out; with (100, 10) nothing has
// changed.
std::vector<std::pair<std::int32_t, std::int32_t>> FullTableWithLast(std::int32_t score,
                                                                     std::int32_t game) {
    std::vector<std::pair<std::int32_t, std::int32_t>> table;
    for (std::int32_t i = 0; i < 9; ++i)
        table.push_back({1000 - 100 * i, i + 1});
    table.push_back({score, game});
    return table;
}

// In AGameThatEndsAgainKeepsOneEntry, game 1 enters with 300, game 2 goes above it with 600, and
// game 1 then returns with 800. Its old row goes and the new one takes place 0, which leaves two
// rows.
const TableCase TableCases[] = {
    {"BestFirst", {{300, 1, 0}, {700, 2, 0}, {500, 3, 1}}, {{700, 2}, {500, 3}, {300, 1}}},
    {"AnEqualScoreGoesBelowTheEarlierGame", {{500, 1, 0}, {500, 2, 1}}, {{500, 1}, {500, 2}}},
    {"AGameWithoutPointsIsNotKept", {{0, 1, std::nullopt}, {40, 2, 0}}, {{40, 2}}},
    {"AGameThatEndsAgainKeepsOneEntry",
     {{300, 1, 0}, {600, 2, 0}, {800, 1, 0}},
     {{800, 1}, {600, 2}}},
    {"AFullTableDropsItsLast", FullTableThen({{150, 11, 9}}), FullTableWithLast(150, 11)},
    {"AFullTableKeepsItsLastOverAnEqualOrLowerScore",
     FullTableThen({{100, 11, std::nullopt}, {50, 12, std::nullopt}}), FullTableWithLast(100, 10)},
};

class BestScoreTable : public testing::TestWithParam<TableCase> {};

TEST_P(BestScoreTable, PlacesEndedGames) {
    BestScores table;
    // Only score and game vary between the cases; the other fields are fixed, so they cannot
    // affect the order.
    for (const Ended& game : GetParam().games)
        EXPECT_EQ(table.Record({game.score, 0, 1, 20261223, game.game}), game.place)
            << "score " << game.score << ", game " << game.game;
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    for (const auto& entry : table.Entries())
        seen.push_back({entry.score, entry.game});
    EXPECT_EQ(seen, GetParam().table);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Insertions, BestScoreTable, testing::ValuesIn(TableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestScores, TheBestOfOtherGamesLeavesOutTheGameItself) {
    BestScores table;
    // An empty table answers 0 rather than failing.
    EXPECT_EQ(table.BestExcept(1), 0);
    table.Record({900, 40, 5, 20261223, 1});
    table.Record({300, 10, 2, 20261224, 2});
    EXPECT_EQ(table.BestExcept(2), 900);
    EXPECT_EQ(table.BestExcept(1), 300);
}

TEST(BestScores, StoredTableReadsBackAndBadDataReadsAsEmpty) {
    Testing::TemporaryStorage storage;
    BestScores table;
    table.Record({900, 40, 5, 20261223, 1});
    table.Record({300, 10, 2, 20261224, 2});
    table.Store();
    Engine::Storage::Preferences::Flush();
    storage.Restart();
    EXPECT_EQ(BestScores::Load().Entries(), table.Entries());

    // Not a table at all; rows that are bad cost only themselves (tests/Script/StatsRecorderTest).
    const std::string bad[] = {"[", "{}", "7"};
    // The captured log is cleared for each text, so an error from the previous one cannot satisfy
    // the check.
    for (const std::string& text : bad) {
        Engine::Storage::Preferences::SetString(BestScores::Key, text);
        Engine::Log::ClearCaptured();
        EXPECT_TRUE(BestScores::Load().Entries().empty()) << text;
        EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Error, "Best scores not read")) << text;
    }
    // These texts are arrays, but no row in them is usable: a score that is text, a negative
    // score, a date beyond the 32-bit range, and a number in place of an object.
    for (const char* text : {R"([{"score":"high"}])", R"([{"score":-5}])",
                             R"([{"score":10,"date":1e11}])", R"([12])"}) {
        Engine::Storage::Preferences::SetString(BestScores::Key, text);
        EXPECT_TRUE(BestScores::Load().Entries().empty()) << text;
    }
    // Hand-edited out of order: read best first.
    Engine::Storage::Preferences::SetString(BestScores::Key,
                                            R"([{"score":5,"game":1},{"score":9,"game":2}])");
    // The 9 is second in the text and first after loading. The rows also leave out the other
    // fields and are still accepted.
    EXPECT_EQ(BestScores::Load().Entries().front().score, 9);
}

} // namespace
} // namespace Stackfall::Model
