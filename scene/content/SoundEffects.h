// The short sound effects, synthesised: the six clips of the sound player and the level-up
// sound of a celebration. Each starts and ends in silence (no clicks) and peaks well below
// full scale, so overlapping plays have room to mix.
#pragma once

#include "engine/audio/SoundClip.h"

namespace Stackfall::Content {

class SoundEffects {
public:
    // A soft, very short tick: it plays on every step of the falling piece, gravity included.
    static Engine::SoundClipPtr PieceMove();
    // A quick rising chirp.
    static Engine::SoundClipPtr PieceRotate();
    // A low thump with a little grit: the piece locks.
    static Engine::SoundClipPtr PieceDrop();
    // Two bell notes falling a fourth (also a setting switched off).
    static Engine::SoundClipPtr Pause();
    // The same two notes rising (also a setting switched on).
    static Engine::SoundClipPtr Resume();
    // A bright rising arpeggio that rings out.
    static Engine::SoundClipPtr NewGame();
    // A quick arpeggio into a sustained major chord with sparkles: rows cleared, level done.
    static Engine::SoundClipPtr LevelUp();
};

} // namespace Stackfall::Content
