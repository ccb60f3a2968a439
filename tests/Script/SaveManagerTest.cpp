// The saved-game store: the file's shape, the round trip, bad input, deletion and the single
// instance.
#include "Script/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/FakeBackend.h"
#include "support/FaultyFileOperations.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using Engine::Log;
using Stackfall::SaveManager;

namespace {

// Gives each test its own storage folder and a live store in a scene. The members depend on one
// another in declaration order: the folder must be in place before the store is created, since the
// store's path points into it, and the scene needs the backend. Destruction runs the other way
// round.
class SaveManagerTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so lines logged while the store was being created
    // are dropped as well as those of earlier tests.
    SaveManagerTest() { Log::ClearCaptured(); }

    Stackfall::Testing::TemporaryStorage storage;
    EngineTest::FakeBackend backend;
    Engine::Scene scene{backend};
    // The scene owns the component. A test that destroys the store's object must not use this
    // reference once the frame has ended.
    SaveManager& store = scene.CreateObject("SaveManager").AddComponent<SaveManager>();

    std::filesystem::path FilePath() const { return storage.Folder() / "lastGame.json"; }
    // Binary mode keeps line endings and byte-order marks exactly as given. The stream is a
    // temporary, so the file is closed, and its text complete, before the function returns.
    void WriteFile(const std::string& text) const {
        std::ofstream(FilePath(), std::ios::binary) << text;
    }
    std::string ReadFile() const { return Engine::Storage::ReadAllText(FilePath()).text; }
};

TEST_F(SaveManagerTest, SavedRecordReadsBackWithMembersInOrder) {
    EXPECT_EQ(SaveManager::Instance(), &store);
    EXPECT_EQ(std::filesystem::path(store.saveFilePath), FilePath());

    const GameState saved(350, 14, 2, 0, GamePhase::Playing);
    store.SaveLastGame(saved);

    const std::string text = ReadFile();
    // Zero works as the start because the opening brace comes before the first name, so even that
    // one is found at a position above 0.
    std::size_t last = 0;
    for (const char* name : {"\"score\"", "\"levelLines\"", "\"lives\"",
                             "\"linesAtLastLevelComplete\"", "\"phase\""}) {
        const auto at = text.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name << " out of order in " << text;
        last = at;
    }
    // Comparing parsed values ignores member order and layout, which is why order is checked in
    // the raw text above and line breaks below.
    EXPECT_EQ(nlohmann::json::parse(text),
              nlohmann::json::parse(R"({"score":350,"levelLines":14,"lives":2,
                                        "linesAtLastLevelComplete":0,"phase":0})"));
    EXPECT_NE(text.find("\n"), std::string::npos) << "written one member per line";
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Info, "Juego guardado en: " + store.saveFilePath));

    EXPECT_EQ(store.LoadLastGame(), saved);
}

TEST_F(SaveManagerTest, EveryPhaseIsWrittenAsItsNumber) {
    for (int phase = 0; phase <= 3; ++phase) {
        // The counts differ from one another, so members swapped in writing or reading would show
        // up in the comparison.
        const GameState saved(1, 2, 3, 0, static_cast<GamePhase>(phase));
        store.SaveLastGame(saved);
        EXPECT_EQ(nlohmann::json::parse(ReadFile())["phase"], phase);
        EXPECT_EQ(store.LoadLastGame(), saved);
    }
}

// A file that departs from what the store writes but must still load, with the record it gives.
struct ReadableCase {
    const char* what;
    std::string text;
    GameState expected;
};

TEST_F(SaveManagerTest, ReadableFilesLoadAsTheRecord) {
    // An unknown phase falls back to Playing as long as it fits in 32 bits. The third case uses
    // both ends of the 32-bit range, which are still accepted. Only the score is raised to 0: the
    // -3 for levelLines in that same case is kept.
    const ReadableCase cases[] = {
        {"unknown phase reads as Playing",
         R"({"score":5,"levelLines":6,"lives":1,"linesAtLastLevelComplete":0,"phase":7})",
         GameState(5, 6, 1, 0, GamePhase::Playing)},
        {"negative phase reads as Playing",
         R"({"score":5,"levelLines":6,"lives":1,"linesAtLastLevelComplete":0,"phase":-1})",
         GameState(5, 6, 1, 0, GamePhase::Playing)},
        {"other order, extra members and any whitespace",
         "\t{ \"phase\" : 2 ,\r\n \"extra\": \"x\", \"lives\":0, \"levelLines\":-3, "
         "\"score\":2147483647, \"linesAtLastLevelComplete\":-2147483648 }\n",
         GameState(2147483647, -3, 0, -2147483648, GamePhase::WatchingAd)},
        {"a byte-order mark, as an editor may add",
         "\xEF\xBB\xBF{\"score\":5,\"levelLines\":6,\"lives\":1,\"linesAtLastLevelComplete\":0,"
         "\"phase\":1}",
         GameState(5, 6, 1, 0, GamePhase::GameOver)},
        {"a score below 0 reads as 0, the lowest the game reaches",
         R"({"score":-5,"levelLines":6,"lives":1,"linesAtLastLevelComplete":0,"phase":0})",
         GameState(0, 6, 1, 0, GamePhase::Playing)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log::ClearCaptured();
        WriteFile(c.text);
        EXPECT_EQ(store.LoadLastGame(), c.expected);
        // The fallback values are not errors, so correcting a phase or a score must stay out of
        // the error log.
        EXPECT_FALSE(Log::Contains(Engine::LogLevel::Error, "Error cargando el juego"));
    }
}

struct BadCase {
    const char* what;
    std::string text;
    const char* reason; // part of the logged description
};

TEST_F(SaveManagerTest, BadFilesAreLoggedAndLoadAsNothing) {
    // The base for the damaged variants: the torn write is its first half, and the oversized file
    // is this text followed by 65536 spaces. That one would still parse, so only the size limit
    // can reject it.
    const std::string valid =
        R"({"score":1,"levelLines":2,"lives":3,"linesAtLastLevelComplete":0,"phase":0})";
    // The numbers sit just past the range: 2147483648 is one above the largest 32-bit value and
    // -2147483649 one below the smallest. A phase of 1e30 is rejected here, although an unknown
    // phase within 32 bits loads as Playing. A repeated member is an error even inside "x", a
    // member the record does not use.
    const BadCase cases[] = {
        {"not JSON", "score=350", "not JSON"},
        {"empty file", "", "not JSON"},
        {"torn write", valid.substr(0, valid.size() / 2), "not JSON"},
        {"an array", "[350,14,2,0,0]", "not a JSON object"},
        {"larger than 64 KiB", valid + std::string(64 * 1024, ' '), "larger than 65536 bytes"},
        {"lacks lives", R"({"score":1,"levelLines":2,"linesAtLastLevelComplete":0,"phase":0})",
         "\"lives\" is missing"},
        {"lacks phase", R"({"score":1,"levelLines":2,"lives":3,"linesAtLastLevelComplete":0})",
         "\"phase\" is missing"},
        {"text score",
         R"({"score":"350","levelLines":2,"lives":3,"linesAtLastLevelComplete":0,"phase":0})",
         "\"score\" is not a 32-bit integer"},
        {"fractional lines",
         R"({"score":1,"levelLines":2.5,"lives":3,"linesAtLastLevelComplete":0,"phase":0})",
         "\"levelLines\" is not a 32-bit integer"},
        {"boolean lives",
         R"({"score":1,"levelLines":2,"lives":true,"linesAtLastLevelComplete":0,"phase":0})",
         "\"lives\" is not a 32-bit integer"},
        {"null member",
         R"({"score":1,"levelLines":2,"lives":3,"linesAtLastLevelComplete":null,"phase":0})",
         "\"linesAtLastLevelComplete\" is not a 32-bit integer"},
        {"score above 32 bits",
         R"({"score":2147483648,"levelLines":2,"lives":3,"linesAtLastLevelComplete":0,"phase":0})",
         "\"score\" is not a 32-bit integer"},
        {"lives below 32 bits",
         R"({"score":1,"levelLines":2,"lives":-2147483649,"linesAtLastLevelComplete":0,"phase":0})",
         "\"lives\" is not a 32-bit integer"},
        {"a member twice",
         R"({"score":1,"levelLines":2,"lives":3,"lives":0,"linesAtLastLevelComplete":0,"phase":0})",
         "has the member \"lives\" twice"},
        {"a member twice in a nested object",
         R"({"score":1,"levelLines":2,"lives":3,"linesAtLastLevelComplete":0,"phase":0,)"
         R"("x":[{"a":1,"a":2}]})",
         "has the member \"a\" twice"},
        {"a UTF-16 byte-order mark", "\xFF\xFE{}", "not JSON"},
        {"phase far outside 32 bits",
         R"({"score":1,"levelLines":2,"lives":3,"linesAtLastLevelComplete":0,"phase":1e30})",
         "\"phase\" is not a 32-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the error line of an earlier case could satisfy the checks of the next.
        Log::ClearCaptured();
        WriteFile(c.text);
        EXPECT_EQ(store.LoadLastGame(), std::nullopt);
        EXPECT_TRUE(
            Log::Contains(Engine::LogLevel::Error, std::string("Error cargando el juego: ")))
            << "no error line";
        // Having failed is not enough: the log must give this case's own reason, so a file
        // rejected for a different fault fails the test.
        EXPECT_TRUE(Log::Contains(Engine::LogLevel::Error, c.reason)) << "reason not given";
    }
}

TEST_F(SaveManagerTest, ABadFileIsKeptInNumberedCopiesBeforeAnythingIsSaved) {
    // The program's first start on a bad file, as a player would meet it.
    WriteFile("hello");
    EXPECT_EQ(store.LoadLastGame(), std::nullopt);
    // Number 1 is lastGame.json.1.corrupt, in the same folder as the save.
    const auto copy = [&](int n) {
        return storage.Folder() / ("lastGame.json." + std::to_string(n) + ".corrupt");
    };
    EXPECT_EQ(Engine::Storage::ReadAllText(copy(1)).text, "hello");
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Error, "Error cargando el juego: "));
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Error, "it is kept as " + copy(1).string()));

    // Each later bad file takes the next number; past three, the oldest copy goes.
    for (const char* text : {"second", "third", "fourth"}) {
        // A normal save comes between the bad files, so the copies must survive saving too. The
        // bad text then overwrites that save.
        store.SaveLastGame(GameState(1, 1, 1, 0, GamePhase::Playing));
        WriteFile(text);
        EXPECT_EQ(store.LoadLastGame(), std::nullopt);
    }
    // After "third" the copies 1 to 3 hold hello, second and third. The fourth bad file pushes out
    // hello and the others move down by one, so a higher number is always the newer copy.
    EXPECT_EQ(Engine::Storage::ReadAllText(copy(1)).text, "second");
    EXPECT_EQ(Engine::Storage::ReadAllText(copy(2)).text, "third");
    EXPECT_EQ(Engine::Storage::ReadAllText(copy(3)).text, "fourth");
    // The bad file is moved aside, not just copied, so its old place is empty after the load.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

// Unlike a file with bad content, one that cannot be read may still hold a good game. It must be
// neither moved nor overwritten, so the store switches to a second file for reading and saving.
TEST_F(SaveManagerTest, AFileThatCannotBeReadIsLeftAndTheGameIsSavedBesideIt) {
    const GameState old(700, 30, 1, 0, GamePhase::Playing);
    const std::string oldText = SaveManager::ToJson(old);
    const auto fallback = storage.Folder() / "lastGame.json.fallback";
    // Each case brings its own way to make the path unreadable and its own proof that what stood
    // there is untouched.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> check; // the file is as it was
    };
    // Declared before the table because the lambdas hold it by reference.
    Stackfall::Testing::FaultyFileOperations faults;
    const Case cases[] = {
        {"an I/O error",
         [&] {
             WriteFile(oldText);
             faults.Fail(Engine::Storage::FileStep::Read, EIO, false);
         },
         [&] { EXPECT_EQ(ReadFile(), oldText); }},
        {"a folder in its place", [&] { std::filesystem::create_directory(FilePath()); },
         [&] { EXPECT_TRUE(std::filesystem::is_directory(FilePath())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a regular file, which would stop the second from creating its
        // folder. The fallback must go too, or the load below would find the previous case's game
        // instead of nothing.
        std::filesystem::remove_all(FilePath());
        std::filesystem::remove(fallback);
        // An unreadable file makes the store go over to the fallback path, so each case has to set
        // the normal path again.
        store.saveFilePath = FilePath().string();
        c.breakIt();
        Log::ClearCaptured();
        EXPECT_EQ(store.LoadLastGame(), std::nullopt);
        EXPECT_TRUE(Log::Contains(Engine::LogLevel::Error, "Error cargando el juego: "));
        EXPECT_TRUE(Log::Contains(Engine::LogLevel::Warning,
                                  "this run reads and saves " + fallback.string()));
        const GameState now(20, 2, 3, 0, GamePhase::Playing);
        store.SaveLastGame(now);
        // Runs after the save, the step that could have damaged the original.
        c.check();
        EXPECT_EQ(Engine::Storage::ReadAllText(fallback).text, SaveManager::ToJson(now));
        EXPECT_TRUE(
            Log::Contains(Engine::LogLevel::Info, "Juego guardado en: " + fallback.string()));

        // The next start, with the file still unreadable, goes on with the game saved beside it.
        store.saveFilePath = FilePath().string();
        // The check above has read the file successfully, so the earlier fault is spent and has to
        // be set again. The folder needs no fault, as it cannot be read as a file anyway.
        if (std::filesystem::is_regular_file(FilePath()))
            faults.Fail(Engine::Storage::FileStep::Read, EIO, false);
        // The result is the game saved in the fallback during this run, not the older one still in
        // the unreadable file.
        EXPECT_EQ(store.LoadLastGame(), now);
    }
}

TEST_F(SaveManagerTest, AStartRemovesTheTemporariesOfInterruptedSavesAndNothingElse) {
    // The pattern is a leading dot, the name of one of the program's files, another dot and
    // exactly six letters or digits.
    const char* stale[] = {".lastGame.json.AbC123", ".preferences.json.x1Y2z3",
                           ".lastGame.json.fallback.QwErTy"};
    // Each name misses the pattern in some way: five characters at the end, seven, no leading dot,
    // a file name that is not the program's, a hyphen among the six, and no dot before the ending.
    const char* kept[] = {".lastGame.json.AbC12",  ".lastGame.json.AbC1234",
                          "lastGame.json.AbC123",  ".other.json.AbC123",
                          ".lastGame.json.Ab-123", ".lastGame.jsonAbC1234"};
    for (const char* name : stale)
        std::ofstream(storage.Folder() / name) << "torn";
    for (const char* name : kept)
        std::ofstream(storage.Folder() / name) << "not ours";
    // The name fits the pattern, but only files may be removed, so the folder has to remain.
    std::filesystem::create_directory(storage.Folder() / ".lastGame.json.Dir123");

    storage.Restart(); // the preferences' part of a start
    // The old store must be gone before a new one is added, or the new one would count as a second
    // instance and remove itself. Destruction waits for the end of the frame, hence the frame that
    // follows. The fixture's reference is not used after this.
    Engine::Destroy(store.Object());
    scene.Frame();
    scene.CreateObject("SaveManager").AddComponent<SaveManager>(); // the saved game's part

    for (const char* name : stale)
        EXPECT_FALSE(std::filesystem::exists(storage.Folder() / name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(storage.Folder() / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(storage.Folder() / ".lastGame.json.Dir123"));
}

// Having no save is the normal state of a first start: loading, saving an empty value and clearing
// are all silent, and saving nothing creates no file.
TEST_F(SaveManagerTest, NothingToLoadOrSaveLogsNothing) {
    EXPECT_EQ(store.LoadLastGame(), std::nullopt);
    store.SaveLastGame(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    store.ClearSave();
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SaveManagerTest, ClearSaveDeletesTheFile) {
    store.SaveLastGame(GameState(1, 1, 1, 0, GamePhase::Playing));
    Log::ClearCaptured();
    store.ClearSave();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Info, "Archivo de juego eliminado."));
}

// The path leads through a regular file as if it were a folder, so the write fails. The store must
// then log the error and leave out the success line.
TEST_F(SaveManagerTest, AFailedWriteIsLoggedAndNotReportedAsSaved) {
    // A file where the folder should be: the new text cannot be placed next to it.
    const auto blocked = storage.Folder() / "blocked";
    std::ofstream(blocked) << "x";
    store.saveFilePath = (blocked / "lastGame.json").string();
    Log::ClearCaptured();

    store.SaveLastGame(GameState(1, 1, 1, 0, GamePhase::Playing));
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Error, "Error guardando el juego: "));
    EXPECT_FALSE(Log::Contains(Engine::LogLevel::Info, "Juego guardado en"));
}

TEST_F(SaveManagerTest, ASecondStoreRemovesItselfAndTheFirstStays) {
    Engine::SceneObject& second = scene.CreateObject("SecondSaveManager");
    second.AddComponent<SaveManager>();
    // Checked before the frame ends, while both objects still exist: the second store must not
    // take over the instance even for a moment.
    EXPECT_EQ(SaveManager::Instance(), &store);
    scene.Frame(); // destruction happens at the end of the frame
    // The whole scene object goes, not just the component on it.
    EXPECT_EQ(scene.Find("SecondSaveManager", true), nullptr);
    EXPECT_EQ(SaveManager::Instance(), &store);

    Engine::Destroy(store.Object());
    scene.Frame();
    // Once the first store is destroyed the instance reads as null and does not point at a dead
    // object.
    EXPECT_EQ(SaveManager::Instance(), nullptr);
}

} // namespace
