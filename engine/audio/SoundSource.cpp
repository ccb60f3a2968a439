// SoundSource one-shots.
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioService.h"

#include <algorithm>

namespace Engine {

void SoundSource::PlayOneShot(const SoundClip& clip, float volumeScale) {
    if (mute || clip.Samples().empty()) return;
    const float v = std::clamp(volume * volumeScale, 0.0f, 1.0f);
    if (v <= 0) return;
    AudioService::Get().PlayOneShot(clip, v);
}

} // namespace Engine
