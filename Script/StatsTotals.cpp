// StatsTotals: the stored form of the totals.
#include "Script/StatsTotals.h"

#include "Script/Shared/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Stackfall::Model {
namespace {

using Member = Shared::JsonMember<StatsTotals>;

constexpr std::array<Member, 9> Members = {{
    {"totalLines", &StatsTotals::totalLines},
    {"bestScore", &StatsTotals::bestScore},
    {"bestLevel", &StatsTotals::bestLevel},
    {"clears2", &StatsTotals::clears2},
    {"clears3", &StatsTotals::clears3},
    {"clears4", &StatsTotals::clears4},
    {"piecesPlaced", &StatsTotals::piecesPlaced},
    {"secondsPlayed", &StatsTotals::secondsPlayed},
    {"linesDay", &StatsTotals::linesDay},
}};

} // namespace

StatsTotals StatsTotals::Load() {
    const std::string text = Engine::Storage::Preferences::GetString(Key, "");
    StatsTotals totals;
    std::string error;
    if (!text.empty() && !FromJson(text, totals, error)) {
        Engine::Log::Error("❌ Statistics totals not read, starting from zero: {0}", error);
        return {};
    }
    return totals;
}

void StatsTotals::Store() const {
    Engine::Storage::Preferences::SetString(Key, ToJson());
}

std::string StatsTotals::ToJson() const {
    return Shared::ToCompactJson<StatsTotals>(*this, Members);
}

bool StatsTotals::FromJson(const std::string& text, StatsTotals& totals, std::string& error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return error = "not JSON", false;
    StatsTotals parsed;
    if (!Shared::ReadJsonMembers<StatsTotals>(json, parsed, Members, error))
        return false;
    totals = parsed;
    return true;
}

} // namespace Stackfall::Model
