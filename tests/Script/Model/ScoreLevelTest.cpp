// Scoring table, saturation, line counting and the fall delay curve.
#include "Script/Model/Level.h"
#include "Script/Model/Score.h"
#include "Script/Shared/ArgumentOutOfRangeError.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Stackfall::Model;

// Checks the points per event, their limit, the level count and the fall delay. Score and Level
// are tested apart, each case on a fresh object. The score starts at 1000, so a case worth 0
// points shows that the value is kept and not reset. Row counts outside 1 to 4 earn nothing, and a
// drop earns 2 points per row: 18 rows give 36.
TEST(Score, PointsPerEvent) {
    struct Case {
        const char* name;
        void (*apply)(Score&);
        int points;
    };
    const Case cases[] = {
        {"1 row", [](Score& s) { s.RowsCleared(1); }, 100},
        {"2 rows", [](Score& s) { s.RowsCleared(2); }, 300},
        {"3 rows", [](Score& s) { s.RowsCleared(3); }, 500},
        {"4 rows", [](Score& s) { s.RowsCleared(4); }, 800},
        {"0 rows", [](Score& s) { s.RowsCleared(0); }, 0},
        {"5 rows", [](Score& s) { s.RowsCleared(5); }, 0},
        {"-1 rows", [](Score& s) { s.RowsCleared(-1); }, 0},
        {"drop of 18 rows", [](Score& s) { s.PieceFinishedStackfall(18); }, 36},
        {"one row down", [](Score& s) { s.PieceMovedDown(); }, 1},
    };
    for (const auto& c : cases) {
        Score score;
        score.SetValue(1000);
        c.apply(score);
        EXPECT_EQ(score.Value, 1000 + c.points) << c.name;
    }
}

// Adding 800 to a value 50 below the limit must stop at the limit, since overflow of a signed int
// is undefined in C++.
TEST(Score, SaturatesAtTheLargestValue) {
    constexpr int most = std::numeric_limits<int>::max();
    Score score;
    score.SetValue(most - 50);
    score.RowsCleared(4);
    EXPECT_EQ(score.Value, most);
    score.PieceMovedDown();
    EXPECT_EQ(score.Value, most);
    score.SetValue(0);
    score.PieceFinishedStackfall(most); // 2 x the largest value does not wrap either
    EXPECT_EQ(score.Value, most);
}

// The level is lines / 10 + 1 in whole numbers: 9 lines give 1, 10 give 2, 42 give 5. RowsCleared
// throws on a negative count and leaves Lines alone, while SetLines turns a negative value into 0.
TEST(Level, CountsLinesAndRejectsNegativeCounts) {
    Level level;
    EXPECT_EQ(level.Number(), 1);
    level.RowsCleared(9);
    EXPECT_EQ(level.Number(), 1);
    level.RowsCleared(1);
    EXPECT_EQ(level.Lines, 10);
    EXPECT_EQ(level.Number(), 2);
    try {
        level.RowsCleared(-1);
        FAIL() << "no error";
    } catch (const Stackfall::Shared::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "count");
        EXPECT_NE(std::string(e.what()).find("El número de líneas no puede ser negativo."),
                  std::string::npos);
    }
    EXPECT_EQ(level.Lines, 10);
    level.SetLines(-5);
    EXPECT_EQ(level.Lines, 0);
    level.SetLines(42);
    EXPECT_EQ(level.Number(), 5);
}

// Each level above the first takes 0.85 / 9 off a delay of 1. At 45 lines the level is 5, so four
// steps leave about 0.622; from 90 lines on the delay stays at 0.15.
TEST(Level, FallDelayShortensInNineStepsToAFloor) {
    struct Case {
        int lines;
        float delay;
    };
    const Case cases[] = {{0, 1.0f},
                          {9, 1.0f},
                          {10, 1.0f - 0.85f / 9.0f},
                          {45, 1.0f - 4.0f * 0.85f / 9.0f},
                          {89, 1.0f - 8.0f * 0.85f / 9.0f},
                          {90, 0.15f},
                          {250, 0.15f}};
    for (const auto& c : cases) {
        Level level;
        level.Lines = c.lines;
        EXPECT_NEAR(level.FallDelay(), c.delay, 1e-6f) << c.lines << " lines";
    }
}
