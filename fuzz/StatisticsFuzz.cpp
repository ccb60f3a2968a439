// The statistics texts kept in the preference store ("GameStats", the totals and the best
// scores): any bytes load or are refused without a fault, and a loaded record stored and
// loaded again is the same.
#include "FuzzInput.h"
#include "Script/BestScores.h"
#include "Script/StatsManager.h"
#include "Script/StatsTotals.h"
#include "engine/storage/Preferences.h"

namespace {

using Engine::Storage::Preferences;
using namespace Stackfall::Model;

void GameStats(const std::string& text) {
    Preferences::UseMemory();
    Preferences::SetString(StatsManager::STATS_KEY, text);
    StatsManager::Data = StatsData{};
    if (!StatsManager::Load())
        return;
    const StatsData loaded = StatsManager::Data;
    Preferences::SetString(StatsManager::STATS_KEY, StatsManager::ToJson(loaded));
    StatsManager::Data = StatsData{};
    Fuzz::Require(StatsManager::Load());
    Fuzz::Require(StatsManager::Data == loaded);
}

void Totals(const std::string& text) {
    StatsTotals totals;
    std::string error;
    if (!StatsTotals::FromJson(text, totals, error))
        return;
    StatsTotals again;
    Fuzz::Require(StatsTotals::FromJson(totals.ToJson(), again, error));
    Fuzz::Require(again == totals);
}

void Best(const std::string& text) {
    std::string error;
    const auto table = BestScores::FromJson(text, error);
    Fuzz::Require(table.has_value() == error.empty());
    if (!table)
        return;
    const auto again = BestScores::FromJson(table->ToJson(), error);
    Fuzz::Require(again && again->Entries() == table->Entries());
    Fuzz::Require(again->ToJson() == table->ToJson());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    GameStats(input.Text());
    Totals(input.Text());
    Best(input.Text());
    return 0;
}
