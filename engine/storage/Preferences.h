// The key-value preference store of integers and texts, kept in one JSON file
// (preferences.json) that Flush replaces atomically. The program installs the store in its
// config folder; a test installs a private one in a temporary folder. Before any folder is
// installed the store lives in memory only.
//
// A file that is larger than 64 KiB, is not JSON (or names a key twice), or is not an object of
// 32-bit integers and texts is logged and moved aside to a numbered preferences.json.N.corrupt,
// and the store starts empty; a file that cannot be read is left as it is and the store uses
// preferences.json.fallback for this run (see StoreFile). A value of the other kind under a
// key reads as absent (the default).
//
// A store that would outgrow MaxFileBytes keeps the keys this run of the program has asked
// for (read, written, checked or deleted) first: the other keys, which another version of the
// program left, are moved out of it into the next numbered preferences.json.N.corrupt before
// the program's own data is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Storage {

class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    Preferences() = delete;

    enum class Access { ReadWrite, ReadOnly };

    // Installs the store kept in folder/preferences.json and loads it, after removing what an
    // interrupted flush left there. Changes of the previous store that were not flushed are
    // dropped. ReadOnly only reads: nothing in the folder is removed, moved or written, and
    // the store is never flushed to disk. Returns why the file was not used (unreadable or
    // refused), or empty when it was or when there is none.
    static std::string UseFolder(const std::filesystem::path& folder,
                                 Access access = Access::ReadWrite);
    // Installs an empty store that is never written to disk.
    static void UseMemory();
    // The file the store writes, or nullopt for a memory-only store (or when neither the file
    // nor its fallback can be read).
    static std::optional<std::filesystem::path> FilePath();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    // True for a key holding either kind of value.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Writes the store when it changed since the last flush. False (and an error log) when
    // the file could not be replaced, or when the store has grown past MaxFileBytes, which
    // the next start would reject; the changes stay in memory either way.
    static bool Flush();

    // Writes `values`, which their readers took out of the store as unusable, to the next
    // numbered preferences.json.N.corrupt beside the file. The copy, or nullopt (logged) when
    // it could not be written or the store has no file it may write.
    static std::optional<std::filesystem::path> SetAside(const Values& values);

    // The values in a preference file's text, or nullopt with the reason in `error`.
    static std::optional<Values> Parse(std::string_view text, std::string& error);
    // The file's text for `values`: an indented JSON object, keys in order.
    static std::string Serialize(const Values& values);
};

} // namespace Engine::Storage
