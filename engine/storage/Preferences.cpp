// Preferences: the in-memory map, loading with the bad-input rules, and atomic flushing.
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonInt32.h"
#include "engine/storage/TextFile.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace Engine::Storage {
namespace {

using Value = std::variant<std::int32_t, std::string>;

struct Store {
    std::optional<std::filesystem::path> file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};

Store& Current() {
    static Store store;
    return store;
}

// The parsed values, or the reason the text is not a store.
std::variant<std::map<std::string, Value, std::less<>>, std::string>
Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::string("not JSON");
    if (!json.is_object())
        return std::string("not a JSON object");
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (const auto number = JsonInt32(value)) {
            values.emplace(key, *number);
        } else {
            return "the value of \"" + key + "\" is neither a 32-bit integer nor a text";
        }
    }
    return values;
}

void MoveAside(const std::filesystem::path& file, const std::string& reason) {
    auto aside = file;
    aside += std::string(Preferences::CorruptSuffix);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Log::Error("❌ Preference file {0} is unusable ({1}) and could not be moved aside: {2}",
                   file.string(), reason, ec.message());
    else
        Log::Error("❌ Preference file {0} is unusable ({1}); moved aside to {2}, starting empty",
                   file.string(), reason, aside.string());
}

std::map<std::string, Value, std::less<>> Load(const std::filesystem::path& file) {
    const ReadResult read = ReadAllText(file, Preferences::MaxFileBytes);
    switch (read.status) {
    case ReadStatus::Missing:
        return {};
    case ReadStatus::TooLarge:
        MoveAside(file, read.error);
        return {};
    case ReadStatus::Failed:
        // Not known to be bad, only unreadable now: leave it where it is.
        Log::Error("❌ Could not read preference file {0}: {1}; starting empty", file.string(),
                   read.error);
        return {};
    case ReadStatus::Ok:
        break;
    }
    auto parsed = Parse(read.text);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        MoveAside(file, *reason);
        return {};
    }
    return std::move(std::get<0>(parsed));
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

std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    // Texts that are not valid UTF-8 are written with replacement characters, not refused.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace

void Preferences::UseFolder(const std::filesystem::path& folder) {
    auto& store = Current();
    store = Store{};
    store.file = folder / FileName;
    store.values = Load(*store.file);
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
