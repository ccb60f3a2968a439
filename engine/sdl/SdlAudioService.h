// Sound through an SDL audio device fed by the game's own mixer (AudioMixer): 32 one-shot
// voices that overlap (the oldest gives way when all are busy) and one that loops the music.
// The device is opened at 44.1 kHz, 16-bit stereo, and SDL converts to whatever the hardware
// takes; clips at another rate are converted once and kept by clip id, clips at the output's
// rate are played from their own samples. Without an audio device it warns once and stays
// silent, keeping only the music flag.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

class SdlAudioService : public AudioService {
public:
    static constexpr int OneShotChannels = AudioMixer::OneShotVoices;
    static constexpr int OutputRate = 44100;

    SdlAudioService();
    ~SdlAudioService() override;
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;

    void PlayOneShot(const SoundClip& clip, float volume) override;
    void PlayMusic(const SoundClip& clip, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override { return _musicPlaying; }

    // Whether a device was opened (false: silent).
    bool HasDevice() const { return _device != 0; }
    // One-shots playing right now.
    int PlayingOneShots() const;
    std::size_t CachedClips() const { return _sources.size(); }

private:
    AudioMixer::Source SourceFor(const SoundClip& clip);
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t _device = 0;
    bool _musicPlaying = false;
    AudioMixer _mixer;
    std::unordered_map<std::uint64_t, AudioMixer::Source> _sources;
};

} // namespace Engine
