// The sound device. The backend installs one (an SDL audio device with our own mixer, or the
// headless recorder); without one, sound is silently dropped.
#pragma once

#include "engine/audio/SoundClip.h"

namespace Engine {

class AudioService {
public:
    virtual ~AudioService() = default;
    // Starts at once and mixes with whatever is playing.
    virtual void PlayOneShot(const SoundClip& clip, float volume) = 0;
    // One music track at a time, looping until stopped.
    virtual void PlayMusic(const SoundClip& clip, float volume) = 0;
    virtual void StopMusic() = 0;
    // The playing track's volume, at once and without restarting it.
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicPlaying() const = 0;

    static AudioService& Get();
    static void Install(AudioService* service); // null restores the silent service
};

} // namespace Engine
