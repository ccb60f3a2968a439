// The game's short sound effects, each played once on the sound source of this object. The
// music is not its business (the controller switches the music source), so effects play
// whatever the music setting says.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SoundSource;
}

namespace Stackfall::Audio {

class AudioPlayer : public Engine::Component {
public:
    // Scene configuration.
    Engine::SoundClipPtr pauseClip;  // also the sound of switching a setting off
    Engine::SoundClipPtr resumeClip; // also the sound of switching a setting on
    Engine::SoundClipPtr newGameClip;
    Engine::SoundClipPtr pieceMoveClip;
    Engine::SoundClipPtr pieceRotateClip;
    Engine::SoundClipPtr pieceDropClip;

    void Awake() override;

    void PlayPauseClip() { Play(pauseClip); }
    void PlayResumeClip() { Play(resumeClip); }
    void PlayNewGameClip() { Play(newGameClip); }
    void PlayPieceMoveClip() { Play(pieceMoveClip); }
    void PlayPieceRotateClip() { Play(pieceRotateClip); }
    void PlayPieceDropClip() { Play(pieceDropClip); }
    void PlayToggleOnClip() { Play(resumeClip); }
    void PlayToggleOffClip() { Play(pauseClip); }

private:
    // A one-shot at full volume, mixed over whatever plays; nothing without a clip or source.
    void Play(const Engine::SoundClipPtr& clip);

    Engine::Ref<Engine::SoundSource> _audioSource;
};

} // namespace Stackfall::Audio
