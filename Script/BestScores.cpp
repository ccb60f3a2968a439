// BestScores: placing an ended game, and the stored form of the table.
#include "Script/BestScores.h"

#include "Script/Shared/JsonRecord.h"
#include "Script/Shared/StoredTextRepair.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Stackfall::Model {
namespace {

using Member = Shared::JsonMember<BestScoreEntry>;

// Reading, the check for negative values and writing all go through this table, so a new stored
// field of BestScoreEntry needs a row here.
constexpr std::array<Member, 5> Members = {{
    {"score", &BestScoreEntry::score},
    {"lines", &BestScoreEntry::lines},
    {"level", &BestScoreEntry::level},
    {"date", &BestScoreEntry::date},
    {"game", &BestScoreEntry::game},
}};

// On failure the entry may be partly filled and must be discarded; FromJson uses a fresh one for
// each row.
bool ReadEntry(const nlohmann::json& json, BestScoreEntry& entry, std::string& error) {
    if (!Shared::ReadJsonMembers<BestScoreEntry>(json, entry, Members, error))
        return false;
    for (const auto& member : Members)
        if (entry.*member.field < 0)
            return error = fmt::format("\"{0}\" is negative", member.name), false;
    return true;
}

} // namespace

std::optional<std::size_t> BestScores::Record(const BestScoreEntry& entry) {
    // The old entry goes before the score is examined, so a game that ends again without points
    // leaves the table altogether.
    std::erase_if(_entries, [&](const BestScoreEntry& e) { return e.game == entry.game; });
    if (entry.score <= 0)
        return std::nullopt;
    // After every entry of the same score: the earlier game keeps the higher place.
    const auto place = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const auto& e) { return e.score < entry.score; });
    // The index is taken before the insertion, which may invalidate the iterator.
    const auto index = static_cast<std::size_t>(place - _entries.begin());
    // With ten entries and a lowest score of 500, another 500 gets index 10 and is refused. A 600
    // that beats only the last gets index 9; the table grows to eleven and the 500 is cut off.
    if (index >= Capacity)
        return std::nullopt;
    _entries.insert(place, entry);
    if (_entries.size() > Capacity)
        _entries.resize(Capacity);
    return index;
}

// The entries are kept best first, so the first one of another game is the highest.
std::int32_t BestScores::BestExcept(std::int32_t game) const {
    for (const auto& entry : _entries)
        if (entry.game != game)
            return entry.score;
    return 0;
}

BestScores BestScores::Load() {
    const std::string text = Engine::Storage::Preferences::GetString(Key, "");
    if (text.empty())
        return {};
    std::string error;
    std::vector<std::string> dropped;
    // Passing the list makes FromJson skip bad rows instead of refusing the whole text.
    auto table = FromJson(text, error, &dropped);
    if (!table) {
        Engine::Log::Error("❌ Best scores not read, starting with none: {0}", error);
        Shared::StoredTextRepair::KeepAside("Best scores", Key, text, std::nullopt, {error});
        return {};
    }
    if (!dropped.empty())
        Shared::StoredTextRepair::KeepAside("Best scores", Key, text, table->ToJson(), dropped);
    return *table;
}

void BestScores::Store() const {
    Engine::Storage::Preferences::SetString(Key, ToJson());
}

std::string BestScores::ToJson() const {
    std::string text = "[";
    for (const auto& entry : _entries) {
        // The text holds more than the opening bracket once an entry is written, so the comma
        // precedes every entry but the first. An empty table gives "[]".
        if (text.size() > 1)
            text += ',';
        text += Shared::ToCompactJson<BestScoreEntry>(entry, Members);
    }
    return text + "]";
}

std::optional<BestScores> BestScores::FromJson(const std::string& text, std::string& error,
                                               std::vector<std::string>* dropped) {
    // The last argument turns exceptions off; a syntax error comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return error = "not JSON", std::nullopt;
    if (!json.is_array())
        return error = "not a JSON array", std::nullopt;
    // With a list given, a long table passes here and is cut only after the sort, so the ten best
    // rows survive rather than the first ten.
    if (json.size() > Capacity && !dropped)
        return error = fmt::format("{0} entries, more than {1}", json.size(), Capacity),
               std::nullopt;
    BestScores table;
    for (std::size_t row = 0; row < json.size(); ++row) {
        BestScoreEntry entry;
        if (ReadEntry(json[row], entry, error)) {
            table._entries.push_back(entry);
            continue;
        }
        if (!dropped)
            return std::nullopt;
        // Rows are counted from 1 in the message. The error is then cleared, so a table that is
        // returned leaves no reason behind.
        dropped->push_back(fmt::format("row {0} ({1})", row + 1, error));
        error.clear();
    }
    // A table edited by hand may be out of order; the place of equal scores is kept.
    std::stable_sort(table._entries.begin(), table._entries.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    if (table._entries.size() > Capacity) {
        // The list cannot be null here: without one, more than ten rows were refused above. Twelve
        // good rows give "2 rows past the 10 best".
        dropped->push_back(
            fmt::format("{0} rows past the {1} best", table._entries.size() - Capacity, Capacity));
        table._entries.resize(Capacity);
    }
    return table;
}

} // namespace Stackfall::Model
