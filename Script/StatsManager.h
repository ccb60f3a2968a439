// Play statistics kept under "GameStats" in the preference store as compact JSON. Every change
// saves the whole record at once; callers Load first. Counters saturate instead of
// overflowing.
#pragma once

#include "Script/StatsData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Stackfall::Model {

class StatsManager {
public:
    static constexpr std::string_view STATS_KEY = "GameStats";

    static inline StatsData Data;

    StatsManager() = delete;

    // Replaces Data by the stored record, or by zeros when nothing is stored. Of a stored
    // record, a counter that is not a 32-bit integer reads as zero and the others are kept. A
    // stored text that is not a record at all (not JSON, not an object) returns false with the
    // reason in `error`, and Data keeps its previous record. Either way the text as it was is
    // kept aside (see Shared::StoredTextRepair).
    [[nodiscard]] static bool Load(std::string* error = nullptr);
    static void Save();

    static void AddBlocksPlaced(std::int32_t count);
    static void AddLines(std::int32_t count);
    static void AddScore(std::int32_t points);
    static void AddGamePlayed();
    static void ResetDailyLines();

    // The stored form: {"totalBlocksPlaced":0,"linesToday":0,"totalScore":0,"totalGamesPlayed":0}
    static std::string ToJson(const StatsData& data);
};

} // namespace Stackfall::Model
