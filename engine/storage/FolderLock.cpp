// FolderLock: flock(2) on a file of the folder; nothing in the browser build.
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace Engine::Storage {
namespace {

bool& MayRemove() {
    static bool may = true;
    return may;
}

} // namespace

FolderLock::FolderLock(int fd, State state, std::string error)
    : _fd(fd), _state(state), _error(std::move(error)) {
    MayRemove() = state != State::Unknown;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _state(other._state), _error(std::move(other._error)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this == &other)
        return *this;
    if (_fd >= 0)
        ::close(_fd);
    _fd = std::exchange(other._fd, -1);
    _state = other._state;
    _error = std::move(other._error);
    return *this;
}

FolderLock::~FolderLock() {
    // Closing the last descriptor of the open file releases the lock.
    if (_fd >= 0)
        ::close(_fd);
}

bool FolderLock::MayRemoveTemporaries() {
    return MayRemove();
}

#ifdef __EMSCRIPTEN__

FolderLock FolderLock::Acquire(const std::filesystem::path& /*folder*/) {
    return FolderLock(-1, State::Held, {});
}

#else

FolderLock FolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return FolderLock(-1, State::Unknown, ec.message());
    // Read-only and without truncation: an existing lock file is opened as it is, also in a
    // folder that can no longer be written.
    const int fd = ::open((folder / FileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return FolderLock(-1, State::Unknown, std::strerror(errno));
    int locked = 0;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0)
        return FolderLock(fd, State::Held, {});
    const int error = errno;
    ::close(fd);
    return FolderLock(-1, error == EWOULDBLOCK ? State::Busy : State::Unknown,
                      std::strerror(error));
}

#endif

} // namespace Engine::Storage
