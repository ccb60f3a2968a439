// Sound through SDL2_mixer: 32 channels for one-shots that overlap (the oldest gives way when
// all are busy) and one reserved channel that loops the music. Clips are converted to the
// device's format once and cached by clip id. Without an audio device it warns once and
// stays silent, keeping only the music flag.
#pragma once

#include "engine/audio/AudioService.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class SdlAudioService : public AudioService {
public:
    static constexpr int OneShotChannels = 32;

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
    bool HasDevice() const { return _open; }
    // One-shots playing right now.
    int PlayingOneShots() const;
    std::size_t CachedClips() const { return _chunks.size(); }

private:
    struct Converted {
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const SoundClip& clip);

    bool _open = false;
    bool _musicPlaying = false;
    int _frequency = 44100;
    std::uint16_t _format = 0;
    int _channels = 2;
    std::unordered_map<std::uint64_t, std::unique_ptr<Converted>> _chunks;
};

} // namespace Engine
