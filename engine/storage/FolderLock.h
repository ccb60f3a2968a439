// The lock by which one program at a time owns a data folder: an advisory flock on the file
// "stackfall.lock" in it, held for as long as the FolderLock lives (the process's life in the
// program). A second program on the same folder finds it held and must not touch the folder;
// a program that could not tell (the lock file cannot be made: the folder is read-only or not
// a folder) goes on, but leaves the hidden temporaries of interrupted saves alone, since they
// may be another program's saves in progress.
//
// In the browser build a page is the only program on its storage: there the lock is always
// held and does nothing.
#pragma once

#include <filesystem>
#include <string>

namespace Engine::Storage {

class FolderLock {
public:
    static constexpr const char* FileName = "stackfall.lock";

    enum class State { Held, Busy, Unknown };

    // Makes the folder when needed, and the lock file in it.
    static FolderLock Acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    State GetState() const { return _state; }
    // Why the lock is not held ("Resource temporarily unavailable", ...), or empty.
    const std::string& Error() const { return _error; }

    // False after a lock was asked for and its state is Unknown: temporaries are then left
    // alone. True in processes that never ask (tests and tools own their folders).
    static bool MayRemoveTemporaries();

private:
    FolderLock(int fd, State state, std::string error);

    int _fd = -1;
    State _state = State::Unknown;
    std::string _error;
};

} // namespace Engine::Storage
