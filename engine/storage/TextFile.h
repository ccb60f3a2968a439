// Whole-file text I/O in the data folder. Reads are bounded; writes replace the file
// atomically (temporary file in the same folder, fsync, rename, fsync of the folder), so a
// crash leaves the old or the new file, never a torn one. Failures name the step that failed
// ("fsync: No space left on device"); nothing throws. The system calls go through
// FileOperations, so a test can make any step fail.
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

// Whether a write waits until the file and its folder are on the disk (a save), or leaves that
// to the system (a cache: a crash may then leave it short or torn, so its reader checks it).
enum class Durability { Synced, Unsynced };

// A relative path names a file in the data folder.
ReadResult ReadAllText(const std::filesystem::path& path,
                       std::size_t maxBytes = DefaultMaxTextBytes);
// Creates the folder when needed. A file that already holds exactly `text` is left as it is
// and the result is true: nothing is written, so an unchanged save costs no fsync (unless the
// file's last replacement in this run was not confirmed durable: it is then written again).
// On failure the old file is intact (unless only the folder fsync failed: the new file is then
// in place but perhaps not yet durable) and the result is false; the failing step and its
// reason go to `error` when given, else to the log.
bool WriteAllText(const std::filesystem::path& path, std::string_view text,
                  std::string* error = nullptr, Durability durability = Durability::Synced);
// True when the file is gone afterwards (also when it never existed).
bool Delete(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);

// Removes what an interrupted WriteAllText of `fileName` left in `folder` (its hidden
// temporary files, ".NAME.XXXXXX"), and nothing else; nothing at all while another program
// may own the folder (see FolderLock). Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view fileName);

} // namespace Engine::Storage
