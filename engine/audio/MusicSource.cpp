// MusicSource: the music channel follows the source's activity.
#include "engine/audio/MusicSource.h"

#include "engine/audio/AudioService.h"

#include <algorithm>

namespace Engine {
namespace {

// The source whose track is on the music channel.
const MusicSource*& Owner() {
    static const MusicSource* owner = nullptr;
    return owner;
}

} // namespace

void MusicSource::Play() {
    if (!clip || !IsActiveAndEnabled())
        return;
    AudioService::Get().PlayMusic(*clip, std::clamp(volume, 0.0f, 1.0f));
    Owner() = this;
}

void MusicSource::Stop() {
    if (Owner() != this)
        return;
    AudioService::Get().StopMusic();
    Owner() = nullptr;
}

void MusicSource::SetVolume(float value) {
    volume = value;
    if (Owner() == this)
        AudioService::Get().SetMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}

bool MusicSource::IsPlaying() const {
    return Owner() == this && AudioService::Get().MusicPlaying();
}

void MusicSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void MusicSource::OnDisable() {
    Stop();
}

void MusicSource::OnDestroy() {
    Stop();
}

} // namespace Engine
