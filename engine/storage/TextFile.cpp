// TextFile: bounded reads and atomic replacement on POSIX.
#include "engine/storage/TextFile.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace Engine::Storage {
namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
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

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool Fail(const std::filesystem::path& path, std::string_view step, const std::string& why) {
    Log::Error("❌ Could not write {0} ({1}: {2})", path.string(), step, why);
    return false;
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = ErrnoText();
        return result;
    }
    // Read at most one byte past the bound, so a file that grows meanwhile is still caught.
    std::string text;
    std::vector<char> chunk(std::size_t{64} * 1024);
    while (in && text.size() <= maxBytes) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    if (in.bad()) {
        result.error = "read error";
        return result;
    }
    result.status = ReadStatus::Ok;
    result.text = std::move(text);
    return result;
}

bool WriteAllText(const std::filesystem::path& relativeOrAbsolute, std::string_view text) {
    const auto path = ResolveInDataFolder(relativeOrAbsolute);
    const auto folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return Fail(path, "create folder", ec.message());

    // A hidden name next to the target, so the rename stays within one file system.
    std::string hiddenName(".");
    hiddenName.append(path.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / hiddenName).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Fail(path, "create temporary file", ErrnoText());
    const bool written = WriteFully(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Fail(path, "write", written ? ErrnoText() : writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = ErrnoText();
        ::unlink(temporary.c_str());
        return Fail(path, "rename", why);
    }
    if (!SyncFolder(folder))
        Log::Warning("⚠ Could not sync folder {0}: {1}", folder.string(), ErrnoText());
    return true;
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

} // namespace Engine::Storage
