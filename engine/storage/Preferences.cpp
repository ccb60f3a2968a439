// Preferences: the in-memory map, loading with the bad-input rules, and atomic flushing.
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonInt32.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StrictJson.h"
#include "engine/storage/TextFile.h"

#include <nlohmann/json.hpp>

namespace Engine::Storage {
namespace {

using Value = Preferences::Value;
using Values = Preferences::Values;

struct Store {
    std::optional<std::filesystem::path> file;
    Values values;
    bool dirty = false;
    bool unwritable = false; // neither the file nor its fallback could be read
};

Store& Current() {
    static Store store;
    return store;
}

template <typename T> const T* Find(std::string_view key) {
    const auto& values = Current().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    auto& store = Current();
    const auto it = store.values.find(key);
    if (it == store.values.end())
        store.values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    store.dirty = true;
}

} // namespace

std::optional<Values> Preferences::Parse(std::string_view text, std::string& error) {
    const auto json = ParseStrictJson(text, error);
    if (!json) {
        error = "the text " + error;
        return std::nullopt;
    }
    if (!json->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (const auto number = JsonInt32(value)) {
            values.emplace(key, *number);
        } else {
            error = "the value of \"" + key + "\" is neither a 32-bit integer nor a text";
            return std::nullopt;
        }
    }
    return values;
}

std::string Preferences::Serialize(const Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    // Texts that are not valid UTF-8 are written with replacement characters, not refused.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void Preferences::UseFolder(const std::filesystem::path& folder) {
    StoreFile::RemoveStaleTemporaries(folder, FileName);
    auto& store = Current();
    store = Store{};
    Values values;
    const StoreFile::Check check = [&](const std::string& text) -> std::optional<std::string> {
        std::string reason;
        auto parsed = Parse(text, reason);
        if (!parsed)
            return reason;
        values = std::move(*parsed);
        return std::nullopt;
    };
    auto outcome = StoreFile::Read(folder / FileName, MaxFileBytes, check, "preference file");
    if (outcome.text)
        store.values = std::move(values);
    if (outcome.writePath.empty())
        store.unwritable = true;
    else
        store.file = std::move(outcome.writePath);
}

void Preferences::UseMemory() {
    Current() = Store{};
}

std::optional<std::filesystem::path> Preferences::FilePath() {
    return Current().file;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Current().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto& store = Current();
    const auto it = store.values.find(key);
    if (it == store.values.end())
        return;
    store.values.erase(it);
    store.dirty = true;
}

bool Preferences::Flush() {
    auto& store = Current();
    if (!store.dirty)
        return true;
    if (store.unwritable) {
        Log::Error("❌ Preferences not saved: no preference file can be used in this run");
        return false;
    }
    if (!store.file) {
        store.dirty = false;
        return true;
    }
    const std::string text = Serialize(store.values);
    if (text.size() > MaxFileBytes) {
        Log::Error("❌ Preferences not saved: {0} bytes is more than the {1} a store may hold",
                   text.size(), MaxFileBytes);
        return false;
    }
    if (!WriteAllText(*store.file, text))
        return false;
    store.dirty = false;
    return true;
}

} // namespace Engine::Storage
