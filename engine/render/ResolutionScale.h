// How many pixels a canvas draws per CSS pixel, lowered step by step while the frames come too
// slowly for the fill (a phone's pixel ratio of 3 or a software GL): from `start` down to
// `lowest`, never back up within a run. A frame much longer than the others (a hidden page, a
// stall) says nothing of the fill and is left out, and so are the first frames after a start or
// a change, while textures are still being made.
#pragma once

namespace Engine {

class ResolutionScale {
public:
    static constexpr double SlowFramesPerSecond = 50; // a window averaging fewer steps down
    static constexpr int WarmUpFrames = 60;
    static constexpr int WindowFrames = 120;
    static constexpr double LongestFrameSeconds = 0.25;

    ResolutionScale(float start, float lowest, float step);

    // One frame's interval; true when the ratio changed with it.
    bool OnFrame(double seconds);
    float Ratio() const { return _ratio; }

private:
    float _ratio;
    float _lowest;
    float _step;
    int _warmUp = WarmUpFrames;
    int _frames = 0;
    double _seconds = 0;
};

} // namespace Engine
