// One ended game in the table of best scores.
#pragma once

#include <cstdint>

namespace Stackfall::Model {

struct BestScoreEntry {
    std::int32_t score = 0;
    std::int32_t lines = 0;
    std::int32_t level = 1;
    // The local date it ended, as yyyymmdd.
    std::int32_t date = 0;
    // Which game it was (the games-played count when it began): a game that ends again after
    // a continue replaces its own entry instead of taking a second place.
    std::int32_t game = 0;

    bool operator==(const BestScoreEntry&) const = default;
};

} // namespace Stackfall::Model
