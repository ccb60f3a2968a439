// The four running counters of play, stored as one compact JSON text.
#pragma once

#include <cstdint>

namespace Stackfall::Model {

struct StatsData {
    std::int32_t totalBlocksPlaced = 0;
    std::int32_t linesToday = 0;
    std::int32_t totalScore = 0;
    std::int32_t totalGamesPlayed = 0;

    bool operator==(const StatsData&) const = default;
};

} // namespace Stackfall::Model
