// StatsManager: the JSON record in the preference store.
#include "Script/StatsManager.h"

#include "Script/Shared/IntExtension.h"
#include "engine/storage/JsonInt32.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace Stackfall::Model {
namespace {

using Engine::Storage::Preferences;

struct Member {
    const char* name;
    std::int32_t StatsData::*field;
};

// In the order of the stored text.
constexpr std::array<Member, 4> Members = {{
    {"totalBlocksPlaced", &StatsData::totalBlocksPlaced},
    {"linesToday", &StatsData::linesToday},
    {"totalScore", &StatsData::totalScore},
    {"totalGamesPlayed", &StatsData::totalGamesPlayed},
}};

// Members that are missing keep zero, as a record with fewer fields would load.
bool Parse(const std::string& text, StatsData& data, std::string& error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return error = "the stored statistics are not JSON", false;
    if (!json.is_object())
        return error = "the stored statistics are not a JSON object", false;
    StatsData parsed;
    for (const auto& member : Members) {
        const auto it = json.find(member.name);
        if (it == json.end())
            continue;
        const auto value = Engine::Storage::JsonInt32(*it);
        if (!value)
            return error = fmt::format("\"{0}\" is not a 32-bit integer", member.name), false;
        parsed.*member.field = *value;
    }
    data = parsed;
    return true;
}

void Add(std::int32_t StatsData::*field, std::int32_t amount) {
    auto& value = StatsManager::Data.*field;
    value = Shared::IntExtension::SaturatingAdd(value, amount);
    StatsManager::Save();
}

} // namespace

bool StatsManager::Load(std::string* error) {
    const std::string text = Preferences::GetString(STATS_KEY, "");
    if (text.empty()) {
        Data = StatsData{};
        return true;
    }
    std::string reason;
    if (Parse(text, Data, reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

void StatsManager::Save() {
    Preferences::SetString(STATS_KEY, ToJson(Data));
    Preferences::Flush();
}

std::string StatsManager::ToJson(const StatsData& data) {
    std::string text = "{";
    for (const auto& member : Members) {
        if (text.size() > 1)
            text += ',';
        text += fmt::format("\"{0}\":{1}", member.name, data.*member.field);
    }
    return text + "}";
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
