// The preference store: round trip through the file, kinds, the bad-input rules and flush
// failures.
#include "engine/storage/Preferences.h"
#include "engine/core/Log.h"
#include "engine/storage/TextFile.h"
#include "support/TemporaryStorage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Engine::LogLevel;
using Engine::Storage::Preferences;
using Stackfall::Testing::TemporaryStorage;

namespace {

// Binary mode keeps bytes such as \xff\xfe exactly as given. The temporary stream closes at the
// end of the statement, so the text is complete on disk before the caller restarts the store.
void WriteRaw(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened yields an empty string, the same result as an empty file, so
// callers compare with text that is not empty.
std::string ReadRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts direct entries only, a subfolder as one; the empty braces become the end iterator. It
// throws if the folder does not exist.
std::size_t FilesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

TEST(Preferences, ValuesSurviveARestartAndFlushLeavesOnlyTheFile) {
    TemporaryStorage storage;
    Preferences::SetInt("count", -7);
    Preferences::SetString("name", "Lava Cave ñ 🎮");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(FilesIn(storage.Folder()), 1u); // no temporary file left behind

    // The restart discards what is in memory, so the reads below can only be answered from the
    // file.
    storage.Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetString("name"), "Lava Cave ñ 🎮");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);
    EXPECT_EQ(Preferences::GetString("missing", "x"), "x");

    Preferences::SetInt("count", 3);
    storage.Restart(); // not flushed: dropped
    EXPECT_EQ(Preferences::GetInt("count"), -7);
}

TEST(Preferences, AValueOfTheOtherKindReadsAsAbsent) {
    TemporaryStorage storage;
    // The two numbers are the limits of a 32-bit int and must both be accepted; one step beyond
    // either is among the bad files of the next test.
    WriteRaw(storage.Folder() / "preferences.json",
             R"({"text": "1", "number": 2147483647, "low": -2147483648})");
    storage.Restart();
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("number", "d"), "d");
    // HasKey ignores the kind: the key is present although GetInt has just returned its default of
    // 5 for it. The text "1" is not converted to a number.
    EXPECT_TRUE(Preferences::HasKey("text"));
    EXPECT_EQ(Preferences::GetInt("number"), 2147483647);
    EXPECT_EQ(Preferences::GetInt("low"), -2147483648);
    // Setting a key replaces its kind along with its value, so the old number is no longer found
    // and the default 9 comes back.
    Preferences::SetString("number", "now a text");
    EXPECT_EQ(Preferences::GetInt("number", 9), 9);
}

TEST(Preferences, BadFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // This text is well-formed JSON of 71689 bytes (7 before the x's, 71680 of them, 2 after), so
    // only its size can get it refused.
    const std::string huge = R"({"k": ")" + std::string(70 * 1024, 'x') + R"("})";
    // One bad entry rejects the whole file: with the key "a" given twice, neither 1 nor 2 is kept.
    // Others are cut short, have a top level that is no object, hold a value that is neither text
    // nor an int, or are not valid UTF-8.
    const std::string cases[] = {
        huge,
        "not json",
        R"({"a": 1,)",
        "[1, 2]",
        R"("text")",
        R"({"a": 1.5})",
        R"({"a": true})",
        R"({"a": null})",
        R"({"a": {"b": 1}})",
        R"({"a": [1]})",
        R"({"a": 2147483648})",
        R"({"a": -2147483649})",
        "\xff\xfe{}",
        R"({"a": 1, "a": 2})",
    };
    for (const auto& contents : cases) {
        // A new folder for each case means the copy moved aside is numbered 1 every time.
        TemporaryStorage storage;
        const auto file = storage.Folder() / "preferences.json";
        const auto aside = storage.Folder() / "preferences.json.1.corrupt";
        WriteRaw(file, contents);
        // Clearing the log keeps an error captured in an earlier case from satisfying the check of
        // this one.
        Engine::Log::ClearCaptured();
        storage.Restart();
        // Limits the label to 40 bytes, so that a failure in the huge case does not print all of
        // its text.
        const std::string label = contents.substr(0, 40);
        EXPECT_TRUE(Engine::Log::Contains(LogLevel::Error, "preferences.json")) << label;
        EXPECT_FALSE(Preferences::HasKey("a")) << label;
        EXPECT_FALSE(Preferences::HasKey("k")) << label;
        EXPECT_FALSE(std::filesystem::exists(file)) << label;
        EXPECT_EQ(ReadRaw(aside), contents) << label;

        Preferences::SetInt("fresh", 1);
        ASSERT_TRUE(Preferences::Flush()) << label;
        EXPECT_EQ(ReadRaw(aside), contents) << label; // the bad file is not overwritten
        storage.Restart();
        EXPECT_EQ(Preferences::GetInt("fresh"), 1) << label;
    }
}

TEST(Preferences, AnUnreadableFileIsLeftAsItIsAndTheFallbackKeepsTheValues) {
    TemporaryStorage storage;
    // A folder where the file should be: it cannot be read, moved aside or replaced.
    const auto file = storage.Folder() / "preferences.json";
    std::filesystem::create_directory(file);
    std::ofstream(file / "inside") << "kept";
    Engine::Log::ClearCaptured();
    storage.Restart();
    EXPECT_TRUE(Engine::Log::Contains(LogLevel::Warning, "preferences.json cannot be read"));
    EXPECT_TRUE(Engine::Log::Contains(LogLevel::Warning, "preferences.json.fallback instead"));
    Preferences::SetInt("kept", 4);
    // The flush succeeds although a folder still occupies the file's name, because the values go
    // to the fallback. The next restart meets the same obstacle and must find 4 there.
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(ReadRaw(file / "inside"), "kept");
    storage.Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 4);
}

TEST(Preferences, AStoreTooLargeForTheNextStartIsNotWritten) {
    TemporaryStorage storage;
    // The value alone is as long as the limit, so the key, quotes and braces around it take the
    // file over.
    Preferences::SetString("big", std::string(Preferences::MaxFileBytes, 'x'));
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(std::filesystem::exists(storage.Folder() / "preferences.json"));
    Preferences::DeleteKey("big");
    // The refusal is not permanent: with the large value deleted, the same store can be written
    // again.
    EXPECT_TRUE(Preferences::Flush());
}

TEST(Preferences, AFullFileGivesUpTheKeysOfOtherVersionsBeforeTheProgramsOwn) {
    TemporaryStorage storage;
    // Just under the limit, nearly all of it keys another version of the program wrote.
    Preferences::Values stored{{"Stackfall.settings.musicEnabled", 1}};
    // Stops at the first size that is no longer under the limit less 2000. An entry adds only a
    // little over 200 bytes, so the file ends below the limit and can still be loaded.
    for (int i = 0; Preferences::Serialize(stored).size() < Preferences::MaxFileBytes - 2000; ++i)
        stored.emplace(fmt::format("Later.version.key{0:05}", i), std::string(200, 'v'));
    const auto file = storage.Folder() / "preferences.json";
    WriteRaw(file, Preferences::Serialize(stored));
    storage.Restart();
    Engine::Log::ClearCaptured();

    // What this run uses: one key it reads, one it adds that takes the file past the limit.
    EXPECT_EQ(Preferences::GetInt("Stackfall.settings.musicEnabled"), 1);
    // At most 2000 bytes are left, so 4000 more cannot fit unless other keys go.
    const std::string stats(4000, 's');
    Preferences::SetString("GameStats", stats);
    // Room is made by dropping keys that were neither read nor set since the restart. The settings
    // key was only read, and that is enough to keep it.
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_TRUE(Engine::Log::Contains(LogLevel::Warning, "this version does not use"));
    std::string error;
    const auto written = Preferences::Parse(ReadRaw(file), error);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written,
              (Preferences::Values{{"GameStats", stats}, {"Stackfall.settings.musicEnabled", 1}}));
    const auto aside =
        Preferences::Parse(ReadRaw(storage.Folder() / "preferences.json.1.corrupt"), error);
    ASSERT_TRUE(aside);
    // The copy holds just the keys that were given up, so the one that stayed in the file is taken
    // out before comparing.
    stored.erase("Stackfall.settings.musicEnabled");
    EXPECT_EQ(*aside, stored) << "the other version's keys, kept aside whole";

    // The program's own data alone over the limit is still refused, the file left as it was.
    const std::string before = ReadRaw(file);
    // Both remaining keys are in use by this run, so there is nothing left to give up and the
    // flush must fail.
    Preferences::SetString("GameStats", std::string(Preferences::MaxFileBytes, 's'));
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(ReadRaw(file), before);
}

TEST(Preferences, MemoryStoreWritesNothing) {
    Preferences::UseMemory();
    Preferences::SetInt("a", 1);
    // With no file behind the store, a flush has nothing to write and still reports success.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_FALSE(Preferences::FilePath().has_value());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    // Selecting memory again starts a new, empty store, even if memory was already in use.
    Preferences::UseMemory();
    EXPECT_FALSE(Preferences::HasKey("a"));
}
