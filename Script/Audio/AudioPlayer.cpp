// AudioPlayer: one-shots on this object's sound source.
#include "Script/Audio/AudioPlayer.h"

#include "engine/audio/SoundSource.h"

namespace Stackfall::Audio {

void AudioPlayer::Awake() {
    _audioSource = GetComponent<Engine::SoundSource>();
}

void AudioPlayer::Play(const Engine::SoundClipPtr& clip) {
    if (clip && _audioSource)
        _audioSource->PlayOneShot(*clip, 1.0f);
}

} // namespace Stackfall::Audio
