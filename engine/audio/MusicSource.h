// MusicSource: a looping track that plays while its object is active and this source enabled
// (when playOnEnable), and stops with it. There is one music channel: a source stops the
// music only while the music is its own.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace Engine {

class MusicSource : public Component {
public:
    SoundClipPtr clip;
    float volume = 1.0f;
    bool playOnEnable = true;

    void Play();
    void Stop();
    // Sets `volume` and applies it to the track if this source is playing it.
    void SetVolume(float value);
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Engine
