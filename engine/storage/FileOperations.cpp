// FileOperations: the real POSIX calls.
#include "engine/storage/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // rename
#include <cstdlib> // mkstemp

namespace Engine::Storage {
namespace {

// Forwards the steps of reading and replacing a file to the POSIX calls, and lets a caller swap
// the whole set for its own. Current hands out the installed object, or a built-in one while the
// shared pointer is null. Install changes that pointer and returns the former one, so that the
// caller can put it back afterwards. The pointer is not owned: an installed object must live until
// another takes its place.
FileOperations*& Installed() {
    static FileOperations* operations = nullptr;
    return operations;
}

} // namespace

std::string_view FileStepName(FileStep step) {
    switch (step) {
    case FileStep::Open:
        return "open";
    case FileStep::Read:
        return "read";
    case FileStep::Write:
        return "write";
    case FileStep::Fsync:
        return "fsync";
    case FileStep::Close:
        return "close";
    case FileStep::Rename:
        return "rename";
    case FileStep::FolderFsync:
        return "folder fsync";
    }
    return "?";
}

int FileOperations::OpenForReading(const char* path) {
    return ::open(path, O_RDONLY | O_CLOEXEC);
}

int FileOperations::CreateTemporary(char* pattern) {
    return ::mkstemp(pattern);
}

ssize_t FileOperations::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileOperations::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileOperations::Fsync(int fd) {
    return ::fsync(fd);
}

int FileOperations::Close(int fd) {
    return ::close(fd);
}

int FileOperations::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileOperations::FsyncFolder(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int synced = ::fsync(fd);
    // close may change errno, so the reason left by fsync is saved before it and put back after
    // it, for the caller to read.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

FileOperations& FileOperations::Current() {
    static FileOperations real;
    return Installed() ? *Installed() : real;
}

FileOperations* FileOperations::Install(FileOperations* operations) {
    FileOperations* previous = Installed();
    Installed() = operations;
    return previous;
}

} // namespace Engine::Storage
