// Preferences: the in-memory map, loading with the bad-input rules, and atomic flushing.
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonInt32.h"
#include "engine/storage/SaveTally.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StrictJson.h"
#include "engine/storage/TextFile.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Engine::Storage {
namespace {

using Value = Preferences::Value;
using Values = Preferences::Values;

// Keeps integers and texts under string keys in one process-wide store. UseFolder hands StoreFile
// a check that parses the text, then takes over the path that StoreFile chose for writing. Reads
// and changes work on the map alone; a change marks the store dirty, and Flush turns a dirty store
// into text, makes it fit the size limit and replaces the file. Installing a store discards the
// former one with its unsaved changes, so Flush has to come before the next UseFolder or
// UseMemory.
struct Store {
    std::optional<std::filesystem::path> file;
    Values values;
    bool dirty = false;
    bool unwritable = false; // neither the file nor its fallback could be read
    // The keys this run has asked for: the program's own, kept first when the file is full.
    std::set<std::string, std::less<>> asked;
};

Store& Current() {
    static Store store;
    return store;
}

// Looks the key up as a view first, so that a string is built only the first time a key is asked
// for.
void NoteAsked(std::string_view key) {
    auto& asked = Current().asked;
    if (!asked.contains(key))
        asked.emplace(key);
}

// Null both for a missing key and for a value of the other kind, since get_if yields null on a
// type mismatch. The pointer leads into the map and is good only until that entry is changed or
// erased.
template <typename T> const T* Find(std::string_view key) {
    NoteAsked(key);
    const auto& values = Current().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    NoteAsked(key);
    auto& store = Current();
    const auto it = store.values.find(key);
    if (it == store.values.end())
        store.values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    // Set even when the new value equals the old one, so the next Flush writes the file again.
    store.dirty = true;
}

} // namespace

// All or nothing: one value of the wrong kind refuses the whole text, and with it every other key.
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
            // JsonInt32 refuses fractions and numbers out of range: 2147483647 is taken,
            // 2147483648 ends in the error below, as do true, null and nested objects.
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

namespace {

// Moves the keys nobody asked for out of the store into a numbered copy; false when there are
// none or the copy could not be written (then nothing is moved).
bool MoveOutUnaskedKeys(Store& store) {
    Values unasked;
    for (const auto& [key, value] : store.values)
        if (!store.asked.contains(key))
            unasked.emplace(key, value);
    if (unasked.empty())
        return false;
    // The copy is written before anything is erased, so a failed write leaves the store complete.
    const auto copy = Preferences::SetAside(unasked);
    if (!copy)
        return false;
    for (const auto& entry : unasked)
        store.values.erase(entry.first);
    Log::Warning("⚠ The preferences outgrew {0} bytes: {1} keys that this version does not use "
                 "are taken out of them and kept in {2}",
                 Preferences::MaxFileBytes, unasked.size(), copy->string());
    return true;
}

// The file's text, when it fits; the keys of other versions go first when it would not.
std::optional<std::string> FittingText(Store& store) {
    std::string text = Preferences::Serialize(store.values);
    // A text of exactly 65536 bytes still fits; from 65537 on the unasked keys are moved out and
    // the text is made again. If it is still too long, those keys stay out of the store and the
    // save is refused.
    if (text.size() > Preferences::MaxFileBytes && MoveOutUnaskedKeys(store))
        text = Preferences::Serialize(store.values);
    if (text.size() <= Preferences::MaxFileBytes)
        return text;
    Log::Error("❌ Preferences not saved: {0} bytes is more than the {1} a store may hold",
               text.size(), Preferences::MaxFileBytes);
    return std::nullopt;
}

} // namespace

std::string Preferences::UseFolder(const std::filesystem::path& folder, Access access) {
    const bool readOnly = access == Access::ReadOnly;
    if (!readOnly)
        StoreFile::RemoveStaleTemporaries(folder, FileName);
    auto& store = Current();
    // This also empties the set of asked keys, so what counts as the program's own is learned anew
    // for each installed store.
    store = Store{};
    Values values;
    // StoreFile may check several texts, the file's and the fallback's. Each accepted text
    // replaces the values, so they end up matching the text that StoreFile returns; a refused one
    // leaves them untouched.
    const StoreFile::Check check = [&](const std::string& text) -> std::optional<std::string> {
        std::string reason;
        auto parsed = Parse(text, reason);
        if (!parsed)
            return reason;
        values = std::move(*parsed);
        return std::nullopt;
    };
    auto outcome =
        StoreFile::Read(folder / FileName, MaxFileBytes, check, "preference file",
                        readOnly ? StoreFile::Access::ReadOnly : StoreFile::Access::ReadWrite);
    if (outcome.text)
        store.values = std::move(values);
    // Read only, the store is one of memory: its flushes write nothing.
    if (!readOnly && outcome.writePath.empty())
        store.unwritable = true;
    else if (!readOnly)
        store.file = std::move(outcome.writePath);
    // The outcome can carry both a text and an error, when the fallback was read in place of the
    // file; that counts as loaded, so the error is not returned.
    return outcome.text ? std::string() : outcome.error;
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
    NoteAsked(key);
    return Current().values.contains(key);
}

// A key that is not there leaves the store clean, so no write follows.
void Preferences::DeleteKey(std::string_view key) {
    NoteAsked(key);
    auto& store = Current();
    const auto it = store.values.find(key);
    if (it == store.values.end())
        return;
    store.values.erase(it);
    store.dirty = true;
}

bool Preferences::Flush() {
    auto& store = Current();
    // Checked first, so an unwritable store without changes still flushes successfully and adds
    // nothing to the tally.
    if (!store.dirty)
        return true;
    if (store.unwritable) {
        Log::Error("❌ Preferences not saved: no preference file can be used in this run");
        SaveTally::Failed("the preferences: no preference file can be used");
        return false;
    }
    // A store of memory or one opened read-only has no file: its changes count as flushed, without
    // a note in the tally.
    if (!store.file) {
        store.dirty = false;
        return true;
    }
    const auto text = FittingText(store);
    // From here on an empty error stands for success, which is why it is cleared after a good
    // write. On failure the store stays dirty, so the next Flush tries again.
    std::string error;
    if (!text)
        error = "more than " + std::to_string(MaxFileBytes) + " bytes";
    else if (WriteAllText(*store.file, *text, &error))
        error.clear();
    else
        Log::Error("❌ Could not write {0} ({1})", store.file->string(), error);
    if (!error.empty()) {
        SaveTally::Failed(store.file->string() + ": " + error);
        return false;
    }
    SaveTally::Written();
    store.dirty = false;
    return true;
}

// Leaves the store's own values alone; the caller erases what it has set aside, as
// MoveOutUnaskedKeys does.
std::optional<std::filesystem::path> Preferences::SetAside(const Values& values) {
    const auto& file = Current().file;
    if (!file)
        return std::nullopt;
    std::string error;
    auto copy = StoreFile::KeepAside(*file, Serialize(values), error);
    if (!copy)
        Log::Error("❌ Preferences not set aside beside {0}: {1}", file->string(), error);
    return copy;
}

} // namespace Engine::Storage
