// Sound effects: which clip each operation plays, that plays mix instead of cutting each other
// off, and that a missing clip or source is silent.
#include "Script/Audio/AudioPlayer.h"
#include "Script/Model/Settings.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeBackend.h"
#include "support/FlowParts.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <functional>

using Stackfall::Audio::AudioPlayer;
using namespace Stackfall::Testing;

namespace {

// Fixture with one AudioPlayer beside a SoundSource, where every sound is recorded in sound for
// the tests to read. Members are built in declaration order: the scene needs the backend, and
// player is set by MakePlayer, which needs the scene, so player must stay below both. The
// constructor body runs after that and gives each clip its own name, which the tests use to tell
// the clips apart.
class AudioPlayerTest : public ::testing::Test {
protected:
    AudioPlayerTest() {
        player.pauseClip = MakeClip("pause");
        player.resumeClip = MakeClip("resume");
        player.newGameClip = MakeClip("newGame");
        player.pieceMoveClip = MakeClip("move");
        player.pieceRotateClip = MakeClip("rotate");
        player.pieceDropClip = MakeClip("drop");
    }

    TemporaryStorage storage;
    InstalledRecordingAudio sound;
    EngineTest::FakeBackend backend;
    Engine::Scene scene{backend};
    AudioPlayer& player = MakePlayer();

    AudioPlayer& MakePlayer() {
        // The callback fills this in and the return dereferences it, so Build has to run its
        // callback before it returns.
        AudioPlayer* made = nullptr;
        scene.Build([&] {
            auto& object = scene.CreateObject("AudioPlayer");
            object.AddComponent<Engine::SoundSource>();
            made = &object.AddComponent<AudioPlayer>();
        });
        return *made;
    }
};

struct ClipCase {
    const char* operation;
    std::function<void(AudioPlayer&)> play;
    const char* clip;
};

TEST_F(AudioPlayerTest, EachOperationPlaysItsClipOnceAtFullVolume) {
    // The toggles have no clips of their own: switching on plays the resume clip and switching off
    // the pause clip.
    const ClipCase cases[] = {
        {"PlayPauseClip", [](AudioPlayer& p) { p.PlayPauseClip(); }, "pause"},
        {"PlayResumeClip", [](AudioPlayer& p) { p.PlayResumeClip(); }, "resume"},
        {"PlayNewGameClip", [](AudioPlayer& p) { p.PlayNewGameClip(); }, "newGame"},
        {"PlayPieceMoveClip", [](AudioPlayer& p) { p.PlayPieceMoveClip(); }, "move"},
        {"PlayPieceRotateClip", [](AudioPlayer& p) { p.PlayPieceRotateClip(); }, "rotate"},
        {"PlayPieceDropClip", [](AudioPlayer& p) { p.PlayPieceDropClip(); }, "drop"},
        {"PlayToggleOnClip", [](AudioPlayer& p) { p.PlayToggleOnClip(); }, "resume"},
        {"PlayToggleOffClip", [](AudioPlayer& p) { p.PlayToggleOffClip(); }, "pause"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // With earlier events cleared, the count of one below also fails if an operation plays two
        // sounds.
        sound.audio.Clear();
        c.play(player);
        // The assertion stops the test here, because the reads of element 0 need an event to be
        // there.
        ASSERT_EQ(sound.audio.Events().size(), 1u);
        EXPECT_EQ(sound.audio.Events()[0].kind, Engine::SoundEventKind::OneShot);
        EXPECT_EQ(sound.audio.Events()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(sound.audio.Events()[0].volume, 1.0f);
    }
}

TEST_F(AudioPlayerTest, QuickMovesOverlapAndPlayWithTheMusicOff) {
    Stackfall::Model::Settings::SetMusicEnabled(false);
    player.PlayPieceMoveClip();
    player.PlayPieceMoveClip();
    // Both calls come without a frame between them, and each still counts as its own one-shot.
    EXPECT_EQ(sound.audio.OneShotCount("move"), 2);
    EXPECT_FALSE(sound.audio.MusicPlaying());
}

TEST_F(AudioPlayerTest, AMissingClipOrSourceIsSilent) {
    player.pieceDropClip = nullptr;
    player.PlayPieceDropClip();

    AudioPlayer* bare = nullptr;
    // This player has a clip but no SoundSource on its object, the reverse of the first half,
    // where the source exists and the clip is null.
    scene.Build([&] { bare = &scene.CreateObject("NoSource").AddComponent<AudioPlayer>(); });
    bare->pieceMoveClip = MakeClip("move");
    bare->PlayPieceMoveClip();

    EXPECT_TRUE(sound.audio.Events().empty());
}

} // namespace
