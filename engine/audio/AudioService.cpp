// The sound service in use: silent until a backend installs a device.
#include "engine/audio/AudioService.h"

namespace Engine {
namespace {

// Drops every sound; remembers only whether music would be playing, so code that asks
// behaves the same with and without a device.
class SilentAudioService : public AudioService {
public:
    void PlayOneShot(const SoundClip&, float) override {}
    void SetMusicVolume(float) override {}
    void PlayMusic(const SoundClip&, float) override { _music = true; }
    void StopMusic() override { _music = false; }
    bool MusicPlaying() const override { return _music; }

private:
    bool _music = false;
};

SilentAudioService& Silent() {
    static SilentAudioService service;
    return service;
}

AudioService*& Installed() {
    static AudioService* service = nullptr;
    return service;
}

} // namespace

AudioService& AudioService::Get() {
    AudioService* service = Installed();
    return service != nullptr ? *service : Silent();
}

void AudioService::Install(AudioService* service) {
    Installed() = service;
}

} // namespace Engine
