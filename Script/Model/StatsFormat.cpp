// StatsFormat: dates and durations for the statistics screen.
#include "Script/Model/StatsFormat.h"

#include <fmt/format.h>

namespace Stackfall::Model {

std::string StatsFormat::ShortDate(std::int32_t yyyymmdd, std::string_view pattern) {
    // The decimal digits are split by position: 20261203 gives 20261203 / 10000 = 2026, then
    // 202612 % 100 = 12, then 3.
    const std::int32_t year = yyyymmdd / 10000;
    const std::int32_t month = yyyymmdd / 100 % 100;
    const std::int32_t day = yyyymmdd % 100;
    // Zero and negative numbers already fail the test on the year.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return "-";
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // Longer marks are tried before shorter ones. If a single D came first, "DD" would write
        // day 3 as "33" instead of "03". A run of fewer than four Y is copied as plain text.
        if (rest.starts_with("YYYY")) {
            out += fmt::format("{:04}", year);
            i += 4;
        } else if (rest.starts_with("DD") || rest.starts_with("MM")) {
            out += fmt::format("{:02}", rest[0] == 'D' ? day : month);
            i += 2;
        } else if (rest[0] == 'D' || rest[0] == 'M') {
            out += fmt::format("{}", rest[0] == 'D' ? day : month);
            i += 1;
        } else {
            out += rest[0];
            i += 1;
        }
    }
    return out;
}

std::string StatsFormat::PlayTime(std::int32_t seconds) {
    // A negative time is shown as "0 s".
    if (seconds < 0)
        seconds = 0;
    constexpr std::int32_t Minute = 60, Hour = 3600;
    if (seconds < Minute)
        return fmt::format("{} s", seconds);
    if (seconds < Hour)
        return fmt::format("{} min {:02} s", seconds / Minute, seconds % Minute);
    // The remainder is taken before the division: 11225 seconds give 3 hours, then 425 / 60 = 7,
    // so "3 h 07 min". The 5 seconds left over are dropped, not rounded.
    return fmt::format("{} h {:02} min", seconds / Hour, seconds % Hour / Minute);
}

} // namespace Stackfall::Model
