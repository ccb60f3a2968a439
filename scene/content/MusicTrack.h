// The background music: an original 16-bar piece in D minor at 120 beats per minute
// (32 seconds) for lead, pad, arpeggio, bass and light drums. It is rendered into a circular
// buffer, so the tails of the last bar's notes sound over the first bar and the loop has no
// seam.
#pragma once

#include "engine/audio/SoundClip.h"

namespace Stackfall::Content {

class MusicTrack {
public:
    static constexpr int Bars = 16;
    static constexpr float BeatsPerMinute = 120.0f;
    static constexpr float SecondsPerBar = 4 * 60.0f / BeatsPerMinute;
    static constexpr float LengthSeconds = Bars * SecondsPerBar;

    static Engine::SoundClipPtr Create();
};

} // namespace Stackfall::Content
