// Both stores that replace a file (the saved game and the preferences) under a failure at each
// step of the replacement: the file on disk is exactly the old text or exactly the new one,
// the failing step is logged, and once the fault is gone the next save succeeds; a save that
// would leave the file as it is writes nothing; and a fallback written while the file could not
// be read is folded back into it at the next start.
#include "Script/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileOperations.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveTally.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/FakeBackend.h"
#include "support/FaultyFileOperations.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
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
    // Reads the store as a new run of the program would: the generation it holds, if any.
    virtual std::optional<int> Load() = 0;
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
    std::optional<int> Load() override {
        const auto state = _store.LoadLastGame();
        return state ? std::optional<int>(state->levelLines) : std::nullopt;
    }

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
    std::optional<int> Load() override {
        Preferences::UseFolder(_folder);
        return Preferences::HasKey("generation")
                   ? std::optional<int>(Preferences::GetInt("generation"))
                   : std::nullopt;
    }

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

using Make = std::function<std::unique_ptr<Store>(const std::filesystem::path&)>;
const std::pair<const char*, Make> Stores[] = {
    {"saved game", [](const auto& folder) { return std::make_unique<SavedGame>(folder); }},
    {"preferences", [](const auto& folder) { return std::make_unique<PreferenceFile>(folder); }},
};

// Opening one file for reading fails with EIO, as in a transient read error.
class UnreadableFile : public Engine::Storage::FileOperations {
public:
    explicit UnreadableFile(std::filesystem::path file)
        : _file(std::move(file)), _previous(Install(this)) {}
    ~UnreadableFile() override { Install(_previous); }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    int OpenForReading(const char* path) override {
        if (_file == path) {
            errno = EIO;
            return -1;
        }
        return FileOperations::OpenForReading(path);
    }

private:
    std::filesystem::path _file;
    FileOperations* _previous;
};

TEST(StoreFaults, EveryStepFailingLeavesTheOldOrTheNewFileAndTheNextSaveWorks) {
    const auto& stores = Stores;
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

// The file is compared with what is on disk, not with what the store last wrote: a file changed
// or removed behind the store's back is written again, so the save is never lost to it.
TEST(StoreFaults, ASaveThatChangesNothingWritesNothingAndAnyDifferenceOnDiskIsWritten) {
    using Faults = Stackfall::Testing::FaultyFileOperations;
    using Engine::Storage::SaveTally;
    struct Case {
        const char* what;
        std::function<void(Store&, Faults&)> meanwhile; // after a first save of generation 1
        int generation;                                 // of the next save
        int replacements;                               // the next save's fsyncs and renames
    };
    const Case cases[] = {
        {"the same text", [](Store&, Faults&) {}, 1, 0},
        {"a new text", [](Store&, Faults&) {}, 2, 1},
        {"the same text, the file changed behind the store's back",
         [](Store& store, Faults&) { std::ofstream(store.File()) << store.TextOf(9); }, 1, 1},
        {"the same text, the file removed behind the store's back",
         [](Store& store, Faults&) { std::filesystem::remove(store.File()); }, 1, 1},
        {"the same text, the file unreadable for a moment",
         [](Store&, Faults& faults) { faults.Fail(FileStep::Read, EIO, false); }, 1, 1},
        {"the same text as a save whose folder fsync failed",
         [](Store& store, Faults& faults) {
             faults.Fail(FileStep::FolderFsync, EIO, false);
             EXPECT_FALSE(store.Save(2));
         },
         2, 1},
    };
    for (const auto& [name, make] : Stores)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            Stackfall::Testing::TemporaryStorage storage;
            const auto store = make(storage.Folder());
            ASSERT_TRUE(store->Save(1));
            Faults faults;
            c.meanwhile(*store, faults);
            const int written = SaveTally::WrittenCount(), failed = SaveTally::FailedCount();
            const int fsyncs = faults.Calls(FileStep::Fsync);
            const int renames = faults.Calls(FileStep::Rename);
            const int folderFsyncs = faults.Calls(FileStep::FolderFsync);

            EXPECT_TRUE(store->Save(c.generation));
            EXPECT_EQ(OnDisk(store->File()), store->TextOf(c.generation));
            EXPECT_EQ(faults.Calls(FileStep::Fsync) - fsyncs, c.replacements);
            EXPECT_EQ(faults.Calls(FileStep::Rename) - renames, c.replacements);
            EXPECT_EQ(faults.Calls(FileStep::FolderFsync) - folderFsyncs, c.replacements);
            EXPECT_EQ(FilesIn(storage.Folder()), 1u) << "a temporary file is left";
            // Skipped or not, the save is done: neither a failure nor a lost save.
            EXPECT_EQ(SaveTally::WrittenCount(), written + 1);
            EXPECT_EQ(SaveTally::FailedCount(), failed);

            // Once the file holds it, saving it again writes nothing.
            EXPECT_TRUE(store->Save(c.generation));
            EXPECT_EQ(faults.Calls(FileStep::Fsync) - fsyncs, c.replacements);
            EXPECT_EQ(faults.Calls(FileStep::FolderFsync) - folderFsyncs, c.replacements);
        }
}

TEST(StoreFaults, AFallbackIsFoldedBackIntoItsFileAtTheNextStart) {
    for (const auto& [name, make] : Stores) {
        SCOPED_TRACE(name);
        Stackfall::Testing::TemporaryStorage storage;
        const auto file = make(storage.Folder())->File();
        const auto fallback = Engine::Storage::StoreFile::Fallback(file);
        {
            const auto store = make(storage.Folder());
            store->Load();
            ASSERT_TRUE(store->Save(1));
        }
        {
            // A run in which the file cannot be read saves its progress beside it.
            UnreadableFile fault(file);
            const auto store = make(storage.Folder());
            EXPECT_EQ(store->Load(), std::nullopt);
            ASSERT_TRUE(store->Save(2));
            ASSERT_EQ(OnDisk(fallback), store->TextOf(2));
        }
        Log::ClearCaptured();
        const auto store = make(storage.Folder());
        EXPECT_EQ(store->Load(), 2) << "the progress of the run before";
        EXPECT_EQ(OnDisk(file), store->TextOf(2));
        EXPECT_FALSE(std::filesystem::exists(fallback));
        EXPECT_TRUE(Log::Contains(LogLevel::Info, "folded back"));
        ASSERT_TRUE(store->Save(3));
        EXPECT_EQ(OnDisk(file), store->TextOf(3));
    }

    // Of the two, the newer that the store can use wins; a refused one is kept aside.
    struct Case {
        const char* what;
        std::optional<int> file, fallback; // the generation each holds; none: refused text
        bool fallbackNewer;
        int loaded;
        const char* keptAside; // the numbered copy of the refused one
    };
    const Case cases[] = {
        {"the fallback is older", 1, 2, false, 1, nullptr},
        {"the newer fallback is refused", 1, std::nullopt, true, 1, ".fallback.1.corrupt"},
        {"the file is refused", std::nullopt, 2, false, 2, ".1.corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stackfall::Testing::TemporaryStorage storage;
        PreferenceFile store(storage.Folder());
        const auto file = store.File();
        const auto fallback = Engine::Storage::StoreFile::Fallback(file);
        const auto text = [&](std::optional<int> generation) {
            return generation ? store.TextOf(*generation) : std::string("{\"generation\":");
        };
        std::ofstream(file) << text(c.file);
        std::ofstream(fallback) << text(c.fallback);
        const auto now = std::filesystem::file_time_type::clock::now();
        std::filesystem::last_write_time(c.fallbackNewer ? file : fallback,
                                         now - std::chrono::minutes(1));
        EXPECT_EQ(store.Load(), c.loaded);
        EXPECT_EQ(OnDisk(file), store.TextOf(c.loaded));
        EXPECT_FALSE(std::filesystem::exists(fallback));
        if (c.keptAside) {
            std::filesystem::path copy = file;
            copy += c.keptAside;
            EXPECT_EQ(OnDisk(copy), text(std::nullopt));
        }
    }
}

} // namespace

// A cache is replaced as atomically as a save, but nothing waits for the disk.
TEST(StoreFaults, AnUnsyncedWriteReplacesTheFileWithoutAnFsync) {
    Stackfall::Testing::TemporaryStorage storage;
    Stackfall::Testing::FaultyFileOperations faults;
    const auto file = storage.Folder() / "cache" / "content.cache";
    for (const char* text : {"first", "second"}) {
        std::string error;
        ASSERT_TRUE(Engine::Storage::WriteAllText(file, text, &error,
                                                  Engine::Storage::Durability::Unsynced))
            << error;
        EXPECT_EQ(OnDisk(file), text);
    }
    EXPECT_EQ(faults.Calls(FileStep::Rename), 2);
    EXPECT_EQ(faults.Calls(FileStep::Fsync), 0);
    EXPECT_EQ(faults.Calls(FileStep::FolderFsync), 0);
    EXPECT_EQ(FilesIn(file.parent_path()), 1u) << "a temporary file is left";
}
