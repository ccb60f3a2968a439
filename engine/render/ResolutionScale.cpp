#include "engine/render/ResolutionScale.h"

#include <algorithm>

namespace Engine {

ResolutionScale::ResolutionScale(float start, float lowest, float step)
    : _ratio(std::max(start, lowest)), _lowest(lowest), _step(step) {}

bool ResolutionScale::OnFrame(double seconds) {
    if (seconds <= 0 || seconds > LongestFrameSeconds || _ratio <= _lowest)
        return false;
    if (_warmUp > 0) {
        --_warmUp;
        return false;
    }
    ++_frames;
    _seconds += seconds;
    if (_frames < WindowFrames)
        return false;
    const bool slow = double(_frames) / _seconds < SlowFramesPerSecond;
    _frames = 0;
    _seconds = 0;
    if (!slow)
        return false;
    _ratio = std::max(_lowest, _ratio - _step);
    _warmUp = WarmUpFrames;
    return true;
}

} // namespace Engine
