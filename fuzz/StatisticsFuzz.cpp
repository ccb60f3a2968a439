// The statistics texts kept in the preference store ("GameStats", the totals and the best
// scores): any bytes load or are refused without a fault, a loaded record stored and loaded
// again is the same, and what a lenient read keeps reads back with nothing more dropped.
#include "FuzzInput.h"
#include "Script/BestScores.h"
#include "Script/StatsManager.h"
#include "Script/StatsTotals.h"
#include "engine/storage/Preferences.h"

#include <string>
#include <vector>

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

void Totals(const std::string& text, bool lenient) {
    StatsTotals totals;
    std::string error;
    std::vector<std::string> dropped;
    if (!StatsTotals::FromJson(text, totals, error, lenient ? &dropped : nullptr))
        return;
    Fuzz::Require(lenient || dropped.empty());
    StatsTotals again;
    dropped.clear();
    Fuzz::Require(StatsTotals::FromJson(totals.ToJson(), again, error, &dropped));
    Fuzz::Require(again == totals && dropped.empty());
}

void Best(const std::string& text, bool lenient) {
    std::string error;
    std::vector<std::string> dropped;
    const auto table = BestScores::FromJson(text, error, lenient ? &dropped : nullptr);
    Fuzz::Require(table.has_value() == error.empty());
    if (!table)
        return;
    Fuzz::Require(table->Entries().size() <= BestScores::Capacity);
    dropped.clear();
    const auto again = BestScores::FromJson(table->ToJson(), error, &dropped);
    Fuzz::Require(again && again->Entries() == table->Entries() && dropped.empty());
    Fuzz::Require(again->ToJson() == table->ToJson());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    GameStats(input.Text());
    for (const bool lenient : {false, true}) {
        Totals(input.Text(), lenient);
        Best(input.Text(), lenient);
    }
    return 0;
}
