// Whole-file text I/O in the data folder. Reads are bounded; writes replace the file
// atomically (temporary file in the same folder, fsync, rename, fsync of the folder), so a
// crash leaves the old or the new file, never a torn one. Failures are logged and reported
// through the result; nothing throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Storage {

inline constexpr std::size_t DefaultMaxTextBytes = 1024 * 1024;

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string text;  // the contents when status is Ok
    std::string error; // what went wrong otherwise
    bool Ok() const { return status == ReadStatus::Ok; }
};

// A relative path names a file in the data folder.
ReadResult ReadAllText(const std::filesystem::path& path,
                       std::size_t maxBytes = DefaultMaxTextBytes);
// Creates the folder when needed. Returns false (and logs) on failure; the old file is intact.
bool WriteAllText(const std::filesystem::path& path, std::string_view text);
// True when the file is gone afterwards (also when it never existed).
bool Delete(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);

} // namespace Engine::Storage
