// The recording audio service of headless runs stays bounded however long the run: past its
// limit the older half goes and the latest events are kept, in order.
#include "engine/headless/RecordingAudioService.h"

#include <gtest/gtest.h>

TEST(RecordingAudioService, KeepsTheLatestEventsWithinItsLimit) {
    Engine::RecordingAudioService audio;
    const Engine::SoundClip move("pieceMove", {0, 1}), drop("pieceDrop", {0, 1});
    for (std::size_t i = 0; i < Engine::RecordingAudioService::MaxEvents; ++i)
        audio.PlayOneShot(move, 1.0f);
    audio.PlayOneShot(drop, 1.0f);

    EXPECT_LE(audio.Events().size(), Engine::RecordingAudioService::MaxEvents);
    EXPECT_EQ(audio.Events().size(), Engine::RecordingAudioService::MaxEvents / 2 + 1);
    EXPECT_EQ(audio.Events().back().clip, "pieceDrop");
    EXPECT_EQ(audio.OneShotCount("pieceDrop"), 1);
}
