// StatsManager: the JSON record in the preference store.
#include "Script/StatsManager.h"

#include "Script/Shared/IntExtension.h"
#include "Script/Shared/JsonRecord.h"
#include "Script/Shared/StoredTextRepair.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace Stackfall::Model {
namespace {

using Engine::Storage::Preferences;

using Member = Shared::JsonMember<StatsData>;

// In the order of the stored text.
constexpr std::array<Member, 4> Members = {{
    {"totalBlocksPlaced", &StatsData::totalBlocksPlaced},
    {"linesToday", &StatsData::linesToday},
    {"totalScore", &StatsData::totalScore},
    {"totalGamesPlayed", &StatsData::totalGamesPlayed},
}};

// Members that are missing keep zero, as a record with fewer fields would load; so do those
// that are not 32-bit integers, each named in `dropped`.
bool Parse(const std::string& text, StatsData& data, std::string& error,
           std::vector<std::string>& dropped) {
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception, so bad stored data comes back as an ordinary failure.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return error = "the stored statistics are not JSON", false;
    // Members are read into a local record, and `data` is assigned only once the whole read
    // succeeded. That is how Load can fail and still leave Data as it was.
    StatsData parsed;
    std::string reason;
    if (!Shared::ReadJsonMembers<StatsData>(json, parsed, Members, reason, &dropped))
        return error = "the stored statistics: " + reason, false;
    data = parsed;
    return true;
}

constexpr const char* What = "Statistics";

// Shared body of the counters' Add methods; the member pointer selects the counter. The sum stops
// at the 32-bit limit: 2147483600 plus 100 gives 2147483647. Each call writes and flushes the
// whole record.
void Add(std::int32_t StatsData::*field, std::int32_t amount) {
    auto& value = StatsManager::Data.*field;
    value = Shared::IntExtension::SaturatingAdd(value, amount);
    StatsManager::Save();
}

} // namespace

bool StatsManager::Load(std::string* error) {
    const std::string text = Preferences::GetString(STATS_KEY, "");
    // An absent key and an empty stored text are treated alike: zeros, and success.
    if (text.empty()) {
        Data = StatsData{};
        return true;
    }
    std::string reason;
    std::vector<std::string> dropped;
    if (!Parse(text, Data, reason, dropped)) {
        // Nothing of the text was usable, so no replacement is passed and the key is removed. The
        // failure reason serves as the single dropped entry.
        Shared::StoredTextRepair::KeepAside(What, STATS_KEY, text, std::nullopt, {reason});
        if (error)
            *error = reason;
        return false;
    }
    // Data already holds zero for each dropped counter, and that record replaces the stored text.
    // From {"linesToday":5,"totalScore":3000000000}, linesToday stays 5, totalScore becomes 0
    // because it exceeds 32 bits, and all four members are written back. The load still counts as
    // a success.
    if (!dropped.empty())
        Shared::StoredTextRepair::KeepAside(What, STATS_KEY, text, ToJson(Data), dropped);
    return true;
}

void StatsManager::Save() {
    Preferences::SetString(STATS_KEY, ToJson(Data));
    Preferences::Flush();
}

std::string StatsManager::ToJson(const StatsData& data) {
    return Shared::ToCompactJson<StatsData>(data, Members);
}

void StatsManager::AddBlocksPlaced(std::int32_t count) {
    Add(&StatsData::totalBlocksPlaced, count);
}
void StatsManager::AddLines(std::int32_t count) {
    Add(&StatsData::linesToday, count);
}
void StatsManager::AddScore(std::int32_t points) {
    Add(&StatsData::totalScore, points);
}
void StatsManager::AddGamePlayed() {
    Add(&StatsData::totalGamesPlayed, 1);
}

void StatsManager::ResetDailyLines() {
    Data.linesToday = 0;
    Save();
}

} // namespace Stackfall::Model
