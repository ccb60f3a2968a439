// File operations that fail one chosen step with a chosen errno, once or from then on, and
// otherwise do the real thing, counting the calls of each step. Installed for as long as the
// object lives. Open and Close are the steps of a replacement (the temporary file's creation
// and its close): a store first reads the file it replaces, to leave an unchanged one alone,
// and that read's open and close go through untouched; Read fails the reads.
#pragma once

#include "engine/storage/FileOperations.h"

#include <array>
#include <cerrno>
#include <optional>
#include <set>

namespace Stackfall::Testing {

class FaultyFileOperations : public Engine::Storage::FileOperations {
public:
    using Step = Engine::Storage::FileStep;

    FaultyFileOperations() : _previous(Install(this)) {}
    ~FaultyFileOperations() override { Install(_previous); }
    FaultyFileOperations(const FaultyFileOperations&) = delete;
    FaultyFileOperations& operator=(const FaultyFileOperations&) = delete;

    void Fail(Step step, int error, bool fromThenOn) { _fault = Fault{step, error, fromThenOn}; }
    void Heal() { _fault.reset(); }

    // How many times the step was asked for (failed or not) since the object was made.
    int Calls(Step step) const { return _calls[static_cast<std::size_t>(step)]; }

    int OpenForReading(const char* path) override {
        ++_calls[static_cast<std::size_t>(Step::Open)];
        const int fd = FileOperations::OpenForReading(path);
        if (fd >= 0)
            _reading.insert(fd);
        return fd;
    }
    int CreateTemporary(char* pattern) override {
        return Failing(Step::Open) ? -1 : FileOperations::CreateTemporary(pattern);
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        return Failing(Step::Read) ? -1 : FileOperations::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        return Failing(Step::Write) ? -1 : FileOperations::Write(fd, data, size);
    }
    int Fsync(int fd) override { return Failing(Step::Fsync) ? -1 : FileOperations::Fsync(fd); }
    int Close(int fd) override {
        if (_reading.erase(fd) > 0) {
            ++_calls[static_cast<std::size_t>(Step::Close)];
            return FileOperations::Close(fd);
        }
        // A failing close still releases the descriptor, as close(2) does.
        const bool failing = Failing(Step::Close);
        const int closed = FileOperations::Close(fd);
        if (failing)
            errno = _lastError;
        return failing ? -1 : closed;
    }
    int Rename(const char* from, const char* to) override {
        return Failing(Step::Rename) ? -1 : FileOperations::Rename(from, to);
    }
    int FsyncFolder(const char* folder) override {
        return Failing(Step::FolderFsync) ? -1 : FileOperations::FsyncFolder(folder);
    }

private:
    struct Fault {
        Step step;
        int error;
        bool fromThenOn;
    };

    bool Failing(Step step) {
        ++_calls[static_cast<std::size_t>(step)];
        if (!_fault || _fault->step != step)
            return false;
        errno = _lastError = _fault->error;
        if (!_fault->fromThenOn)
            _fault.reset();
        return true;
    }

    FileOperations* _previous;
    std::optional<Fault> _fault;
    int _lastError = 0;
    std::set<int> _reading; // descriptors opened for reading
    std::array<int, static_cast<std::size_t>(Step::FolderFsync) + 1> _calls{};
};

} // namespace Stackfall::Testing
