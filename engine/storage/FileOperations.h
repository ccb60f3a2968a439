// The few system calls with which the stores read and replace their files, behind one seam:
// the real calls by default, and a test installs its own to make any step fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace Engine::Storage {

// The steps of reading and replacing a file, named in every error.
enum class FileStep { Open, Read, Write, Fsync, Close, Rename, FolderFsync };

std::string_view FileStepName(FileStep step);

class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Each returns what the system call returns and leaves the reason in errno.
    virtual int OpenForReading(const char* path);
    // mkstemp: creates and opens a new file, filling in the pattern's XXXXXX.
    virtual int CreateTemporary(char* pattern);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    // Opens the folder, syncs it (so that a rename in it is durable) and closes it.
    virtual int FsyncFolder(const char* folder);

    // The operations in use.
    static FileOperations& Current();
    // Puts `operations` in use (null: the real ones again) and returns what was in use.
    static FileOperations* Install(FileOperations* operations);
};

} // namespace Engine::Storage
