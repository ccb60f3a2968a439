// Gives a test a clean, private data folder and preference store in a new temporary folder,
// and puts everything back (memory-only store, XDG folders) when it goes out of scope.
#pragma once

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Stackfall::Testing {

class TemporaryStorage {
public:
    TemporaryStorage() : _folder(MakeFolder()) {
        Engine::Storage::UseDataDirectory(_folder);
        Engine::Storage::Preferences::UseFolder(_folder);
    }
    ~TemporaryStorage() {
        Engine::Storage::Preferences::UseMemory();
        Engine::Storage::UseDataDirectory(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    TemporaryStorage(const TemporaryStorage&) = delete;
    TemporaryStorage& operator=(const TemporaryStorage&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    // Loads the store from disk again, as the next start of the program would.
    void Restart() const { Engine::Storage::Preferences::UseFolder(_folder); }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stackfall-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        return pattern;
    }
    std::filesystem::path _folder;
};

} // namespace Stackfall::Testing
