// The running totals of play kept beside the "GameStats" record: lines over every game, the
// best score and level, multi-row clears by size, pieces and seconds of play. Stored as one
// compact JSON text under its own preference key; a value that is not a 32-bit integer loads
// as zero and the others are kept, and a text that cannot be read at all loads as zeros, each
// with a log line and the text kept aside (see Shared::StoredTextRepair).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Stackfall::Model {

struct StatsTotals {
    static constexpr const char* Key = "Stackfall.stats.totals";

    std::int32_t totalLines = 0;
    std::int32_t bestScore = 0;
    std::int32_t bestLevel = 0;
    std::int32_t clears2 = 0;
    std::int32_t clears3 = 0;
    std::int32_t clears4 = 0;
    std::int32_t piecesPlaced = 0;
    std::int32_t secondsPlayed = 0;
    // The local date (yyyymmdd) whose lines "GameStats" counts as today's.
    std::int32_t linesDay = 0;

    bool operator==(const StatsTotals&) const = default;

    // The stored record, or zeros when there is none or it cannot be read.
    static StatsTotals Load();
    // Puts the record into the preference store; the caller flushes.
    void Store() const;

    std::string ToJson() const;
    // False, with the reason in `error`, for a text that is not the record. Given `dropped`, a
    // value that is not a 32-bit integer reads as zero instead, with its reason there.
    static bool FromJson(const std::string& text, StatsTotals& totals, std::string& error,
                         std::vector<std::string>* dropped = nullptr);
};

} // namespace Stackfall::Model
