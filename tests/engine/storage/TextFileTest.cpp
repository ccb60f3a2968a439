// Whole-file text I/O in the data folder and the folder rules.
#include "engine/storage/TextFile.h"
#include "engine/storage/DataFolder.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine::Storage;
using Stackfall::Testing::TemporaryStorage;

TEST(TextFile, WriteReplacesReadIsBoundedDeleteRemoves) {
    TemporaryStorage storage;
    // A relative name is looked up in the data folder, here the temporary one. A file that is
    // absent has its own status, distinct from a failed read.
    EXPECT_EQ(ReadAllText("lastGame.json").status, ReadStatus::Missing);
    ASSERT_TRUE(WriteAllText("lastGame.json", "first"));
    ASSERT_TRUE(WriteAllText("lastGame.json", "second, longer"));
    EXPECT_TRUE(std::filesystem::exists(storage.Folder() / "lastGame.json"));
    const auto read = ReadAllText("lastGame.json");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.text, "second, longer");
    // The limit is inclusive: "second, longer" is 14 bytes, so 14 reads it and 13 gives TooLarge
    // instead of a shortened text.
    EXPECT_EQ(ReadAllText("lastGame.json", 14).status, ReadStatus::Ok);
    EXPECT_EQ(ReadAllText("lastGame.json", 13).status, ReadStatus::TooLarge);
    // A single entry after two writes shows that the second replaced the first and left no
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage.Folder()), {}), 1);

    ASSERT_TRUE(WriteAllText(storage.Folder() / "sub" / "deep.txt", "")); // creates folders
    EXPECT_EQ(ReadAllText(storage.Folder() / "sub" / "deep.txt").text, "");
    // A folder exists but has no text to read, so the status is Failed and not Missing.
    EXPECT_EQ(ReadAllText(storage.Folder() / "sub").status, ReadStatus::Failed);

    EXPECT_TRUE(Exists("lastGame.json"));
    EXPECT_TRUE(Delete("lastGame.json"));
    EXPECT_FALSE(Exists("lastGame.json"));
    EXPECT_TRUE(Delete("lastGame.json")); // already gone
}

namespace {

// Sets or clears environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    // The old value is copied before the change, because the pointer from getenv may not survive
    // setenv. A variable that was not set is saved as nullopt, which keeps it apart from an empty
    // one.
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Apply(name, value);
    }
    ~ScopedEnvironment() {
        // Undoing in reverse order matters when one name is set twice: the first saved entry holds
        // the original value and must be applied last.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it)
            Apply(it->first, it->second);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        // An empty string is still a value and sets the variable to empty; only nullopt removes
        // it. The folder cases below need both.
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace

TEST(DataFolder, FollowsTheXdgRulesUnlessOverridden) {
    struct Case {
        std::optional<std::string> dataHome, configHome, cacheHome;
        std::string data, config, cache;
    };
    // The cases are absolute paths, which are used with the program's name appended, then
    // variables not set, then empty or relative values. The last two kinds both fall back to the
    // folders under HOME.
    const Case cases[] = {
        {"/xdg/data", "/xdg/config", "/xdg/cache", "/xdg/data/stackfall", "/xdg/config/stackfall",
         "/xdg/cache/stackfall"},
        {std::nullopt, std::nullopt, std::nullopt, "/home/tester/.local/share/stackfall",
         "/home/tester/.config/stackfall", "/home/tester/.cache/stackfall"},
        {"", "relative/path", "relative", "/home/tester/.local/share/stackfall",
         "/home/tester/.config/stackfall", "/home/tester/.cache/stackfall"},
    };
    // An override wins over the environment, so one left in place would hide the variables under
    // test.
    UseDataDirectory(std::nullopt);
    for (const auto& c : cases) {
        // Created anew for each case, so its destructor restores the real environment before the
        // next case starts.
        ScopedEnvironment env;
        env.Set("HOME", "/home/tester");
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("XDG_CONFIG_HOME", c.configHome);
        env.Set("XDG_CACHE_HOME", c.cacheHome);
        EXPECT_EQ(DataFolder(), c.data);
        EXPECT_EQ(ConfigFolder(), c.config);
        EXPECT_EQ(CacheFolder(), c.cache);
        // The XDG variables are still set here, which shows that the override beats them. Data and
        // configuration then share one folder, while the cache gets a subfolder of it.
        UseDataDirectory("/portable");
        EXPECT_EQ(DataFolder(), "/portable");
        EXPECT_EQ(ConfigFolder(), "/portable");
        EXPECT_EQ(CacheFolder(), "/portable/cache");
        EXPECT_EQ(ResolveInDataFolder("lastGame.json"), "/portable/lastGame.json");
        EXPECT_EQ(ResolveInDataFolder("/abs/file"), "/abs/file");
        // Lifts the override again, or the next case would see /portable instead of its own
        // variables.
        UseDataDirectory(std::nullopt);
    }
}
