// An audio service that plays nothing and writes down everything asked of it, with the game
// clock's time, so tests can assert which sounds a flow played and when.
#pragma once

#include "engine/audio/AudioService.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class SoundEventKind { OneShot, MusicStart, MusicStop };

struct SoundEvent {
    SoundEventKind kind;
    std::string clip; // empty for MusicStop
    std::uint64_t clipId = 0;
    float volume = 0;
    double time = 0; // Time::Now() when asked
};

class RecordingAudioService : public AudioService {
public:
    // A long headless run must not grow without bound: past this many events (about five
    // minutes of play) the older half is dropped. The room is taken up front.
    static constexpr std::size_t MaxEvents = 4096;

    RecordingAudioService() { _events.reserve(MaxEvents); }

    void PlayOneShot(const SoundClip& clip, float volume) override;
    void PlayMusic(const SoundClip& clip, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    bool MusicPlaying() const override { return _musicPlaying; }

    const std::vector<SoundEvent>& Events() const { return _events; }
    // How many one-shots of the named clip were played.
    int OneShotCount(std::string_view clipName) const;
    const std::string& CurrentMusic() const { return _music; }
    // The volume of the last start or change of the music.
    float MusicVolume() const { return _musicVolume; }
    void Clear();

private:
    void Record(SoundEvent event);

    std::vector<SoundEvent> _events;
    bool _musicPlaying = false;
    std::string _music;
    float _musicVolume = 0;
};

} // namespace Engine
