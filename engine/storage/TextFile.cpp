// TextFile: bounded reads and atomic replacement on POSIX, through FileOperations.
#include "engine/storage/TextFile.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileOperations.h"
#include "engine/storage/FolderLock.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

namespace Engine::Storage {
namespace {

constexpr std::string_view TemporarySuffix = ".XXXXXX";

std::string StepError(FileStep step) {
    return std::string(FileStepName(step)) + ": " + std::strerror(errno);
}

// The hidden temporary name next to the target, so that the rename stays in one file system.
std::string TemporaryName(std::string_view fileName) {
    std::string name(".");
    name.append(fileName).append(TemporarySuffix);
    return name;
}

bool WriteFully(FileOperations& files, int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = files.Write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes, syncs (when asked) and closes `fd`; on failure the step's error, with the file closed
// anyway.
std::string FillTemporary(FileOperations& files, int fd, std::string_view text,
                          Durability durability) {
    std::string error;
    if (!WriteFully(files, fd, text))
        error = StepError(FileStep::Write);
    else if (durability == Durability::Synced && files.Fsync(fd) != 0)
        error = StepError(FileStep::Fsync);
    if (!error.empty()) {
        files.Close(fd);
        return error;
    }
    if (files.Close(fd) != 0)
        return StepError(FileStep::Close);
    return {};
}

// The files whose last replacement is in place but was not confirmed durable (the folder's
// fsync failed): their text on disk may not survive a power loss, so it is written again even
// when it is the same.
struct Unsettled {
    std::mutex mutex;
    std::set<std::filesystem::path> paths;
};

Unsettled& UnsettledFiles() {
    static Unsettled files;
    return files;
}

void NoteSettled(const std::filesystem::path& path, bool settled) {
    auto& files = UnsettledFiles();
    const std::lock_guard lock(files.mutex);
    if (settled)
        files.paths.erase(path);
    else
        files.paths.insert(path);
}

bool IsUnsettled(const std::filesystem::path& path) {
    auto& files = UnsettledFiles();
    const std::lock_guard lock(files.mutex);
    return files.paths.contains(path);
}

// Replaces `path` by a file holding `text`; the failing step and its reason, or empty.
std::string Replace(const std::filesystem::path& path, std::string_view text,
                    Durability durability) {
    const auto folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "create folder: " + ec.message();

    FileOperations& files = FileOperations::Current();
    std::string temporary = (folder / TemporaryName(path.filename().string())).string();
    const int fd = files.CreateTemporary(temporary.data());
    if (fd < 0)
        return StepError(FileStep::Open);
    std::string error = FillTemporary(files, fd, text, durability);
    if (error.empty() && files.Rename(temporary.c_str(), path.c_str()) != 0)
        error = StepError(FileStep::Rename);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    const bool settled =
        durability == Durability::Unsynced || files.FsyncFolder(folder.c_str()) == 0;
    if (!settled)
        error = StepError(FileStep::FolderFsync);
    NoteSettled(path, settled);
    return error;
}

// Reads at most one byte past `maxBytes`, so that a file that grows meanwhile is still caught.
ReadResult ReadOpen(FileOperations& files, int fd, std::size_t maxBytes) {
    ReadResult result;
    std::vector<char> chunk(std::size_t{64} * 1024);
    while (result.text.size() <= maxBytes) {
        const ssize_t got = files.Read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = StepError(FileStep::Read);
            return result;
        }
        if (got == 0)
            break;
        result.text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (result.text.size() > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        result.text.clear();
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

bool IsTemporaryOf(const std::string& candidate, const std::string& prefix) {
    const std::size_t random = TemporarySuffix.size() - 1; // the X's
    if (candidate.size() != prefix.size() + random || !candidate.starts_with(prefix))
        return false;
    return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       candidate.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Whether `path` is a durable file holding exactly `text`, so that replacing it would change
// nothing. A file that cannot be read (or has another size) is not: it is replaced.
bool AlreadyHolds(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size != text.size() || IsUnsettled(path))
        return false;
    const ReadResult read = ReadAllText(path, text.size());
    return read.Ok() && read.text == text;
}

} // namespace

ReadResult ReadAllText(const std::filesystem::path& relativeOrAbsolute, std::size_t maxBytes) {
    const auto path = ResolveInDataFolder(relativeOrAbsolute);
    ReadResult result;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        result.status = ReadStatus::Missing;
        result.error = "no such file";
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) {
        result.error = "not a regular file";
        return result;
    }
    FileOperations& files = FileOperations::Current();
    const int fd = files.OpenForReading(path.c_str());
    if (fd < 0) {
        result.error = StepError(FileStep::Open);
        return result;
    }
    result = ReadOpen(files, fd, maxBytes);
    files.Close(fd);
    return result;
}

bool WriteAllText(const std::filesystem::path& relativeOrAbsolute, std::string_view text,
                  std::string* error, Durability durability) {
    const auto path = ResolveInDataFolder(relativeOrAbsolute);
    // Unchanged, the file is left as it is: no temporary, no fsync, no rename.
    if (AlreadyHolds(path, text))
        return true;
    const std::string failure = Replace(path, text, durability);
    if (failure.empty())
        return true;
    if (error)
        *error = failure;
    else
        Log::Error("❌ Could not write {0} ({1})", path.string(), failure);
    return false;
}

bool Delete(const std::filesystem::path& relativeOrAbsolute) {
    const auto path = ResolveInDataFolder(relativeOrAbsolute);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        Log::Error("❌ Could not delete {0}: {1}", path.string(), ec.message());
        return false;
    }
    return true;
}

bool Exists(const std::filesystem::path& relativeOrAbsolute) {
    std::error_code ec;
    return std::filesystem::exists(ResolveInDataFolder(relativeOrAbsolute), ec);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view fileName) {
    // They may be the saves in progress of another program on the folder.
    if (!FolderLock::MayRemoveTemporaries())
        return 0;
    const std::string name = TemporaryName(fileName);
    const std::string prefix = name.substr(0, name.size() - (TemporarySuffix.size() - 1));
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        std::error_code typeError;
        if (!IsTemporaryOf(candidate, prefix) || !it->is_regular_file(typeError))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            ++removed;
            Log::Info("ℹ Removed {0}, left by a save that was interrupted", it->path().string());
        }
    }
    return removed;
}

} // namespace Engine::Storage
