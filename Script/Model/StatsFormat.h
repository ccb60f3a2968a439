// How the statistics screen writes its numbers that are not plain counts: the date a game
// ended, in the order the language writes dates, and the time played, in hours, minutes and
// seconds (symbols that read the same in English and Spanish).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Stackfall::Model {

class StatsFormat {
public:
    StatsFormat() = delete;

    // A yyyymmdd date after `pattern`, where D and M are the day and month, DD and MM the same
    // with a leading zero, YYYY the year, and anything else stays as it is: "M/D/YYYY" writes
    // 20261203 as "12/3/2026". A value that is no date (0 for one never stored) reads "-".
    static std::string ShortDate(std::int32_t yyyymmdd, std::string_view pattern);
    // "45 s" under a minute, "12 min 05 s" under an hour, "3 h 07 min" from then on.
    static std::string PlayTime(std::int32_t seconds);
};

} // namespace Stackfall::Model
