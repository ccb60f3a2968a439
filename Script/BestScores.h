// The ten best ended games, best first; of equal scores the earlier stays above. Stored as a
// JSON array under its own preference key. Of stored data that is not such a table, what is
// good is kept: a row with a value that is not a 32-bit integer or is negative is dropped, and
// so are the rows past the ten best; a text that is not an array at all reads as an empty
// table. Either way the text as it was is kept aside (see Shared::StoredTextRepair).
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
    // None, with the reason in `error`, for a text that is not a table. Given `dropped`, the
    // rows that are not entries and those past the ten best are left out instead, each with
    // its reason there; only a text that is not a JSON array is then none.
    static std::optional<BestScores> FromJson(const std::string& text, std::string& error,
                                              std::vector<std::string>* dropped = nullptr);

private:
    std::vector<BestScoreEntry> _entries;
};

} // namespace Stackfall::Model
