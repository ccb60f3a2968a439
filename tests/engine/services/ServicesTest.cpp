// One start sets every process-wide service as a new program finds it, whatever the last
// program left; a backend's installation goes with it.
#include "engine/services/Services.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/headless/RecordingAudioService.h"
#include "engine/input/Input.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/FontService.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Storage::Preferences;

// The state is dirtied before the start because most of these checks would also pass on services
// that nobody had touched. The key held down, the clock at 2.0 and the rate of 30 must all be gone
// afterwards.
TEST(ServicesTest, AStartLeavesNothingOfTheLastProgram) {
    Stackfall::Testing::TemporaryStorage storage;
    Input::SetKey(Key::Left, true);
    Time::SetTargetFrameRate(30);
    Time::Advance(2.0);
    Device::SetFocus(false);
    Device::Vibrate();
    Device::OverrideReachability(NetworkReachability::NotReachable);
    Preferences::SetInt("left.behind", 7);
    Log::Info("a line of the last program");

    Services::Start();

    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_TRUE(Device::HasFocus());
    EXPECT_EQ(Device::VibrationCount(), 0);
    EXPECT_FALSE(Preferences::HasKey("left.behind"));
    EXPECT_FALSE(Preferences::FilePath()) << "the preferences stay in memory";
    // Without a folder in its argument, the start also drops the folder that was in use, so the
    // test's own directory is no longer the data folder.
    EXPECT_NE(Storage::DataFolder(), storage.Folder());
    EXPECT_FALSE(Log::Contains("a line of the last program"));
}

TEST(ServicesTest, AStartTakesItsFolderNetworkAndSeed) {
    Stackfall::Testing::TemporaryStorage storage;
    Preferences::SetInt("kept", 3);
    // The value must be on disk before the start: a value held only in memory would be dropped,
    // and the last check reads it back from the folder.
    ASSERT_TRUE(Preferences::Flush());

    ServicesStart start;
    start.dataFolder = storage.Folder();
    start.preferencesOnDisk = true;
    start.reachability = NetworkReachability::NotReachable;
    start.seed = 11;
    Services::Start(start);
    // The first draw after a start with seed 11 is the reference. The second start must rewind the
    // generator, so its first draw is the same number; a sequence that merely went on would match
    // only by rare chance.
    const int first = Random::Range(0, 1'000'000);
    Services::Start(start);

    EXPECT_EQ(Random::Range(0, 1'000'000), first);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Storage::DataFolder(), storage.Folder());
    EXPECT_EQ(Preferences::GetInt("kept"), 3) << "read from the folder";
    // Puts the defaults back while the temporary folder still exists, so that later tests do not
    // inherit its path, the unreachable network or preferences on disk.
    Services::Start();
}

TEST(ServicesTest, AnInstallationLastsAsLongAsItsBackend) {
    // Both backends are declared outside the inner block, so they outlive the installation that
    // points at them.
    BuiltinFont font;
    RecordingAudioService audio;
    // Taken before the installation, this address shows later that the earlier font service itself
    // is back, not just that the installed one is gone.
    FontService* const builtIn = &FontService::Get();
    {
        const Services::Installation installed(&font, &audio);
        EXPECT_EQ(&FontService::Get(), &font);
        EXPECT_EQ(&AudioService::Get(), &audio);
    }
    EXPECT_EQ(&FontService::Get(), builtIn);
    EXPECT_NE(&AudioService::Get(), &audio);
}

} // namespace
} // namespace Engine
