// SoundSource one-shots.
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioService.h"

#include <algorithm>

namespace Engine {

namespace {

// Plays a clip once at a loudness combining the source's own volume, the caller's scale and one
// master level shared by every source.
float& Master() {
    static float master = 1.0f;
    return master;
}

} // namespace

void SoundSource::SetMasterVolume(float value) {
    Master() = std::clamp(value, 0.0f, 1.0f);
}
float SoundSource::MasterVolume() {
    return Master();
}

void SoundSource::PlayOneShot(const SoundClip& clip, float volumeScale) {
    if (mute || clip.Samples().empty())
        return;
    // Only the product is clamped: 0.5 * 4 * 0.5 gives full volume.
    const float v = std::clamp(volume * volumeScale * Master(), 0.0f, 1.0f);
    if (v <= 0)
        return;
    AudioService::Get().PlayOneShot(clip, v);
}

} // namespace Engine
