// Both stores that replace a file (the saved game and the preferences) under a failure at each
// step of the replacement: the file on disk is exactly the old text or exactly the new one,
// the failing step is logged, and once the fault is gone the next save succeeds.
#include "Script/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileOperations.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakeBackend.h"
#include "support/FaultyFileOperations.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

using Engine::Log;
using Engine::LogLevel;
using Engine::Storage::FileStep;
using Engine::Storage::Preferences;
using Stackfall::SaveManager;

namespace {

// A store that saves "generation n" of its contents.
class Store {
public:
    virtual ~Store() = default;
    // True when the store reported the save as done.
    virtual bool Save(int generation) = 0;
    virtual std::string TextOf(int generation) const = 0;
    virtual std::filesystem::path File() const = 0;
};

class SavedGame : public Store {
public:
    explicit SavedGame(const std::filesystem::path& folder) : _folder(folder) {}
    bool Save(int generation) override {
        _store.SaveLastGame(StateOf(generation));
        const auto& lines = Log::Captured();
        return !lines.empty() && lines.back().level == LogLevel::Info &&
               lines.back().text.starts_with("Juego guardado en: ");
    }
    std::string TextOf(int generation) const override {
        return SaveManager::ToJson(StateOf(generation));
    }
    std::filesystem::path File() const override { return _folder / SaveManager::FileName; }

private:
    static GameState StateOf(int generation) {
        return GameState(generation * 100, generation, 3, 0, GamePhase::Playing);
    }
    std::filesystem::path _folder;
    EngineTest::FakeBackend _backend;
    Engine::Scene _scene{_backend};
    SaveManager& _store = _scene.CreateObject("SaveManager").AddComponent<SaveManager>();
};

class PreferenceFile : public Store {
public:
    explicit PreferenceFile(const std::filesystem::path& folder) : _folder(folder) {}
    bool Save(int generation) override {
        Preferences::SetInt("generation", generation);
        return Preferences::Flush();
    }
    std::string TextOf(int generation) const override {
        return Preferences::Serialize({{"generation", generation}});
    }
    std::filesystem::path File() const override { return _folder / Preferences::FileName; }

private:
    std::filesystem::path _folder;
};

// Read past the seam, which may be failing reads too.
std::string OnDisk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(StoreFaults, EveryStepFailingLeavesTheOldOrTheNewFileAndTheNextSaveWorks) {
    using Make = std::function<std::unique_ptr<Store>(const std::filesystem::path&)>;
    const std::pair<const char*, Make> stores[] = {
        {"saved game", [](const auto& folder) { return std::make_unique<SavedGame>(folder); }},
        {"preferences",
         [](const auto& folder) { return std::make_unique<PreferenceFile>(folder); }},
    };
    const FileStep steps[] = {FileStep::Open,  FileStep::Write,  FileStep::Fsync,
                              FileStep::Close, FileStep::Rename, FileStep::FolderFsync};
    for (const auto& [name, make] : stores)
        for (const FileStep step : steps)
            for (const int error : {ENOSPC, EIO})
                for (const bool fromThenOn : {false, true}) {
                    const std::string stepName(Engine::Storage::FileStepName(step));
                    SCOPED_TRACE(std::string(name) + ", " + stepName + ", " + std::strerror(error) +
                                 (fromThenOn ? ", from then on" : ", once"));
                    Stackfall::Testing::TemporaryStorage storage;
                    const auto store = make(storage.Folder());
                    ASSERT_TRUE(store->Save(1));
                    Stackfall::Testing::FaultyFileOperations faults;
                    faults.Fail(step, error, fromThenOn);
                    // Only the folder's fsync comes after the new file is in place.
                    const int kept = step == FileStep::FolderFsync ? 2 : 1;

                    Log::ClearCaptured();
                    EXPECT_FALSE(store->Save(2));
                    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                                              "(" + stepName + ": " + std::strerror(error) + ")"));
                    EXPECT_EQ(OnDisk(store->File()), store->TextOf(kept));
                    EXPECT_EQ(FilesIn(storage.Folder()), 1u) << "a temporary file is left";
                    if (fromThenOn) {
                        EXPECT_FALSE(store->Save(3));
                        EXPECT_EQ(OnDisk(store->File()), store->TextOf(kept == 2 ? 3 : 1));
                    }

                    faults.Heal();
                    EXPECT_TRUE(store->Save(4));
                    EXPECT_EQ(OnDisk(store->File()), store->TextOf(4));
                    EXPECT_EQ(FilesIn(storage.Folder()), 1u);
                }
}

} // namespace
