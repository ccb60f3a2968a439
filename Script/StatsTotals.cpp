// StatsTotals: the stored form of the totals.
#include "Script/StatsTotals.h"

#include "Script/Shared/JsonRecord.h"
#include "Script/Shared/StoredTextRepair.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Stackfall::Model {
namespace {

using Member = Shared::JsonMember<StatsTotals>;

// The table order is the order of the written text, and each name is also the key looked up when
// reading. A renamed entry would no longer find its stored value and would keep its initial one.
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
    if (text.empty())
        return totals;
    std::string error;
    std::vector<std::string> dropped;
    // Passing `dropped` makes the read lenient: one unusable member keeps its initial value and
    // the others are still taken. Only text that is not JSON, or not an object, fails here.
    if (!FromJson(text, totals, error, &dropped)) {
        Engine::Log::Error("❌ Statistics totals not read, starting from zero: {0}", error);
        Shared::StoredTextRepair::KeepAside("Statistics totals", Key, text, std::nullopt, {error});
        return {};
    }
    // The repaired totals replace the stored text at once, so the next load does not set the same
    // text aside again.
    if (!dropped.empty())
        Shared::StoredTextRepair::KeepAside("Statistics totals", Key, text, totals.ToJson(),
                                            dropped);
    return totals;
}

// Sets the text without flushing; StatsRecorder::Save calls this before StatsManager::Save, whose
// flush covers it.
void StatsTotals::Store() const {
    Engine::Storage::Preferences::SetString(Key, ToJson());
}

std::string StatsTotals::ToJson() const {
    return Shared::ToCompactJson<StatsTotals>(*this, Members);
}

bool StatsTotals::FromJson(const std::string& text, StatsTotals& totals, std::string& error,
                           std::vector<std::string>* dropped) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return error = "not JSON", false;
    // `totals` is assigned only after a complete read, so a failure leaves the caller's record
    // unchanged. With a null `dropped`, the first member that is not a 32-bit integer is such a
    // failure.
    StatsTotals parsed;
    if (!Shared::ReadJsonMembers<StatsTotals>(json, parsed, Members, error, dropped))
        return false;
    totals = parsed;
    return true;
}

} // namespace Stackfall::Model
