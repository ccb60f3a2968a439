// The game's own mixer: mono 16-bit voices at the output's rate, summed into interleaved
// stereo 16-bit frames. One voice loops the music; OneShotVoices play one-shots that overlap,
// the one that started longest ago giving way when all are busy. Gains are linear (0 to 1).
//
// Mix runs on the audio thread, everything else on the game's: the owner holds the device's
// lock around every call. A voice keeps what it plays alive (`keep`); voices let go of it only
// when the game's thread reuses or stops them, so the audio thread never frees memory. Music
// whose samples are still being made waits on a voice of its own and starts in the first Mix
// after they are ready.
#pragma once

#include "engine/audio/SoundClip.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

class AudioMixer {
public:
    static constexpr int OneShotVoices = 32;

    // Samples to play and what keeps them alive.
    struct Source {
        std::shared_ptr<const void> keep;
        std::span<const std::int16_t> samples;
    };

    void PlayOneShot(Source source, float gain);
    void PlayMusic(Source source, float gain);
    // Music made on another thread: its samples (at the output's rate) are taken once ready.
    void PlayMusicWhenReady(std::shared_ptr<const SoundClip> clip, float gain);
    void StopMusic();
    void SetMusicGain(float gain);

    int PlayingOneShots() const;
    bool MusicWaiting() const { return _pendingMusic != nullptr && !_music.Playing(); }
    bool MusicSounding() const { return _music.Playing(); }

    // Fills `stereo` (left, right, left, ...) with the sum of the voices, clamped.
    void Mix(std::span<std::int16_t> stereo);

private:
    struct Voice {
        Source source;
        std::size_t at = 0;
        float gain = 0;
        bool loop = false;
        bool done = true;
        std::uint64_t started = 0;
        bool Playing() const { return !done; }
    };
    static void Start(Voice& voice, Source source, float gain, bool loop);
    void MixVoice(Voice& voice, std::span<std::int32_t> sum);

    std::array<Voice, OneShotVoices> _oneShots;
    Voice _music;
    std::shared_ptr<const SoundClip> _pendingMusic;
    float _pendingGain = 0;
    std::uint64_t _starts = 0;
    std::array<std::int32_t, 2048> _sum{};
};

} // namespace Engine
