// Statistics as an earlier run of the program left them, stored before the play scene's first
// frame (when the game reads them): totals that differ from one another, and a table of best
// games with dates in different months.
#pragma once

#include "Script/BestScores.h"
#include "Script/StatsManager.h"
#include "Script/StatsTotals.h"
#include "engine/storage/Preferences.h"

#include <cstddef>
#include <cstdint>

namespace Stackfall::Testing {

struct StoredStatistics {
    static constexpr std::int32_t GamesPlayed = 41;
    static constexpr Model::StatsTotals Totals = {.totalLines = 1234,
                                                  .bestScore = 98765,
                                                  .bestLevel = 12,
                                                  .clears2 = 87,
                                                  .clears3 = 21,
                                                  .clears4 = 6,
                                                  .piecesPlaced = 3456,
                                                  .secondsPlayed = 11220};

    // The i-th best game (0 for the best): the best score first, scores going down.
    static constexpr Model::BestScoreEntry Entry(std::int32_t i) {
        return {.score = Totals.bestScore - i * 7919,
                .lines = 140 - i * 11,
                .level = Totals.bestLevel - i,
                .date = 20260000 + (i + 1) * 100 + 3 * i + 1,
                .game = GamesPlayed - i};
    }

    static void Store(std::size_t bestGames) {
        Model::StatsManager::Data = {};
        Model::StatsManager::Data.totalGamesPlayed = GamesPlayed;
        Model::StatsManager::Save();
        Totals.Store();
        Model::BestScores table;
        for (std::size_t i = 0; i < bestGames; ++i)
            table.Record(Entry(static_cast<std::int32_t>(i)));
        table.Store();
        Engine::Storage::Preferences::Flush();
    }
};

} // namespace Stackfall::Testing
