// The ten best ended games, best first; of equal scores the earlier stays above. Stored as a
// JSON array under its own preference key. Stored data that is not such a table (not an array,
// more than ten entries, a value that is not a 32-bit integer or is negative) reads as an empty
// table with a log line.
#pragma once

#include "Script/BestScoreEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Stackfall::Model {

class BestScores {
public:
    static constexpr const char* Key = "Stackfall.stats.bestScores";
    static constexpr std::size_t Capacity = 10;

    const std::vector<BestScoreEntry>& Entries() const { return _entries; }

    // Puts an ended game in its place, replacing the entry the same game left before. A game
    // without points, or one that does not beat the last of a full table, is not kept. Returns
    // its place (0 for the best) when kept.
    std::optional<std::size_t> Record(const BestScoreEntry& entry);
    // The highest score of the games other than `game`; 0 when there is none.
    std::int32_t BestExcept(std::int32_t game) const;

    static BestScores Load();
    // Puts the table into the preference store; the caller flushes.
    void Store() const;

    std::string ToJson() const;
    // None, with the reason in `error`, for a text that is not a table.
    static std::optional<BestScores> FromJson(const std::string& text, std::string& error);

private:
    std::vector<BestScoreEntry> _entries;
};

} // namespace Stackfall::Model
