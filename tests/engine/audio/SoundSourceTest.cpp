// Sound sources over a recording audio service: one-shots start at once and overlap; music
// plays while its object is active and stops with it.
#include "../testing/FakeBackend.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/headless/RecordingAudioService.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class Sound : public ::testing::Test {
protected:
    Sound() { AudioService::Install(&audio); }
    ~Sound() override { AudioService::Install(nullptr); }

    RecordingAudioService audio;
    EngineTest::FakeBackend backend;
    Scene scene{backend};
    SoundClip drop{"drop", std::vector<std::int16_t>(4410, 100)};
    SoundClip move{"move", std::vector<std::int16_t>(4410, 100)};
};

TEST_F(Sound, OneShotsOverlapOnOneSource) {
    auto& source = scene.CreateObject("Audio").AddComponent<SoundSource>();
    source.volume = 0.5f;
    scene.Frame();
    source.PlayOneShot(drop);
    source.PlayOneShot(move, 0.5f);
    source.PlayOneShot(drop); // the first drop (0.1 s long) is still playing
    ASSERT_EQ(audio.Events().size(), 3u);
    EXPECT_EQ(audio.OneShotCount("drop"), 2);
    EXPECT_FLOAT_EQ(audio.Events()[1].volume, 0.25f);
    for (const auto& e : audio.Events())
        EXPECT_EQ(e.time, audio.Events()[0].time);
    source.mute = true;
    source.PlayOneShot(drop);
    EXPECT_EQ(audio.Events().size(), 3u);
}

TEST_F(Sound, MusicPlaysWhileItsObjectIsActive) {
    auto& holder = scene.CreateObject("Music");
    holder.SetActive(false);
    auto& music = holder.AddComponent<MusicSource>();
    music.clip = std::make_shared<SoundClip>("theme", std::vector<std::int16_t>(100, 1));
    EXPECT_FALSE(audio.MusicPlaying());
    holder.SetActive(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(audio.CurrentMusic(), "theme");
    holder.SetActive(false);
    EXPECT_FALSE(audio.MusicPlaying());

    // Another source's music is not stopped by this one.
    holder.SetActive(true);
    MusicSource* made = nullptr;
    scene.Build([&] { // configured before it wakes, as a scene sets its fields
        made = &scene.CreateObject("Other").AddComponent<MusicSource>();
        made->clip = std::make_shared<SoundClip>("menu", std::vector<std::int16_t>(100, 1));
    });
    MusicSource& other = *made;
    EXPECT_EQ(audio.CurrentMusic(), "menu");
    holder.SetActive(false);
    EXPECT_TRUE(other.IsPlaying());
    Destroy(other.Object());
    scene.Frame();
    EXPECT_FALSE(audio.MusicPlaying());
}

} // namespace
