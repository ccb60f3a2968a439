// The game's mixer: voices summed and clamped into stereo, the oldest one-shot giving way,
// the music looping without a gap and music still being made starting once it is ready.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

namespace {

using Engine::AudioMixer;

// Checks the mixer by feeding it short sample lists and comparing each mixed block with sums
// worked out by hand. SourceOf pairs the samples with the shared pointer that owns them, so they
// stay alive while a source holds that pointer. Mixed asks for a number of frames and returns them
// as left-right pairs. Each call to Mix moves the voices on, so the order of the calls in a test
// is part of what it expects.
AudioMixer::Source SourceOf(std::vector<std::int16_t> samples) {
    auto kept = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    return {kept, *kept};
}

std::vector<std::int16_t> Mixed(AudioMixer& mixer, std::size_t frames) {
    // Filled with a non-zero value so that a Mix that leaves samples untouched, or adds to what
    // was there, shows up in the result.
    std::vector<std::int16_t> stereo(frames * 2, 1234);
    mixer.Mix(stereo);
    return stereo;
}

TEST(AudioMixer, VoicesAreSummedIntoBothChannelsAtTheirGainAndClamped) {
    AudioMixer mixer;
    mixer.PlayOneShot(SourceOf({1000, 2000, 3000}), 1.0f);
    mixer.PlayOneShot(SourceOf({100, 100}), 0.5f);
    mixer.PlayOneShot(SourceOf({30000, -30000, -30000, -30000}), 1.0f);
    mixer.PlayOneShot(SourceOf({30000, -30000, -30000, -30000}), 1.0f);
    // Frame 0 sums to 1000 + 50 + 30000 + 30000 = 61050 and clamps to 32767; frame 1 sums to 2000
    // + 50 - 60000 and clamps to -32768. By frame 4 each voice has run out, which leaves zeros.
    EXPECT_EQ(Mixed(mixer, 5), (std::vector<std::int16_t>{32767, 32767, -32768, -32768, -32768,
                                                          -32768, -32768, -32768, 0, 0}));
    EXPECT_EQ(mixer.PlayingOneShots(), 0) << "every one-shot ended";

    mixer.PlayOneShot(SourceOf({1000, 2000, 3000}), 1.0f);
    mixer.PlayOneShot(SourceOf({100, 100}), 0.5f);
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{1050, 1050, 2050, 2050, 3000, 3000}));
}

TEST(AudioMixer, WhenEveryVoiceIsBusyTheOldestGivesWay) {
    AudioMixer mixer;
    const std::vector<std::int16_t> ones(100, 1);
    for (int i = 0; i < AudioMixer::OneShotVoices; ++i)
        mixer.PlayOneShot(SourceOf(ones), 1.0f);
    EXPECT_EQ(Mixed(mixer, 1)[0], AudioMixer::OneShotVoices);
    // The newcomer takes the voice of the first to start.
    mixer.PlayOneShot(SourceOf({500}), 1.0f);
    EXPECT_EQ(mixer.PlayingOneShots(), AudioMixer::OneShotVoices);
    // The newcomer's 500 joins the 31 remaining voices of 1 for a single frame, then only those 31
    // are heard.
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{531, 531, 31, 31}));
}

TEST(AudioMixer, MusicLoopsWithoutAGapAndStops) {
    AudioMixer mixer;
    mixer.PlayMusic(SourceOf({1, 2, 3}), 1.0f);
    EXPECT_EQ(Mixed(mixer, 7),
              (std::vector<std::int16_t>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1, 1}));
    EXPECT_TRUE(mixer.MusicSounding());
    mixer.StopMusic();
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>(4, 0)));
    // A block longer than the mixer's own buffer is filled whole.
    mixer.PlayMusic(SourceOf({7}), 1.0f);
    const auto block = Mixed(mixer, 5000);
    EXPECT_EQ(std::count(block.begin(), block.end(), 7), 10000);
}

TEST(AudioMixer, MusicStillBeingMadeStartsOnceReadyAndNotBefore) {
    AudioMixer mixer;
    std::promise<std::vector<std::int16_t>> made;
    auto clip = std::make_shared<const Engine::SoundClip>("music", made.get_future().share());
    mixer.PlayMusicWhenReady(clip, 0.5f);
    mixer.PlayOneShot(SourceOf({8, 8}), 1.0f);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{8, 8, 8, 8})) << "no waiting in Mix";
    EXPECT_TRUE(mixer.MusicWaiting());
    made.set_value({100, 200});
    // At gain 0.5 the samples become 50 and 100. The music begins at its first sample, not two
    // frames in, and wraps in the third frame.
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{50, 50, 100, 100, 50, 50}));
    EXPECT_FALSE(mixer.MusicWaiting());
    mixer.StopMusic();
    EXPECT_FALSE(mixer.MusicSounding());
}

} // namespace
