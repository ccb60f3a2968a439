// The sound synthesiser behind every effect and the music: band-limited wavetable tones with
// pitch sweeps, vibrato and simple envelopes, noise bursts, and the final conversion to
// 16-bit PCM. Works in float samples at 44100 Hz; when `wrap` is set a sound that runs past
// the end of the buffer continues at its start, which makes a loop seamless.
#pragma once

#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Stackfall::Content {

class Synth {
public:
    static constexpr int SampleRate = 44100;

    enum class Wave {
        Sine,
        Bell,  // sine with a touch of the 2nd and 3rd harmonics
        Reed,  // soft odd harmonics: a warm lead
        Pulse, // brighter, all harmonics falling 1/n: arpeggios
        Bass,  // triangle-like, round low end
    };

    struct Envelope {
        float attack = 0.005f; // seconds to full level
        float decay = 0.2f;    // seconds for the level to fall by 1/e toward sustain
        float sustain = 0.0f;  // level held while the note lasts
        float release = 0.05f; // seconds to silence after the note ends
    };

    struct Tone {
        float start = 0;        // seconds
        float length = 0.1f;    // seconds the note is held (the release follows)
        float frequency = 440;  // Hz at the start
        float endFrequency = 0; // Hz at the end of the held part; 0: no sweep
        float volume = 1;
        Wave wave = Wave::Sine;
        Envelope envelope = {};
        float vibratoDepth = 0; // fraction of the frequency
        float vibratoRate = 5;  // Hz
    };

    struct Noise {
        float start = 0;
        float length = 0.05f;
        float volume = 1;
        float brightness = 1; // 1: white; smaller: darker (one-pole low-pass)
        Envelope envelope = {};
        std::uint32_t seed = 1;
    };

    static float MidiToHz(float note);
    static std::size_t Samples(float seconds);

    // Adds the sound into the buffer, growing it unless wrapping.
    static void Add(std::vector<float>& buffer, const Tone& tone, bool wrap = false);
    static void Add(std::vector<float>& buffer, const Noise& noise, bool wrap = false);
    // Adds `source` into `buffer` starting at `offset` samples, times `gain`.
    static void Mix(std::vector<float>& buffer, const std::vector<float>& source,
                    std::size_t offset, float gain, bool wrap);

    // Scales to the given peak (0..1 of full scale) and converts; silence stays silence.
    static Engine::SoundClipPtr ToClip(std::string name, const std::vector<float>& buffer,
                                       float peak);

private:
    static const std::vector<float>& Table(Wave wave);
    template <class Sample>
    static void Render(std::vector<float>& buffer, std::size_t first, std::size_t count, bool wrap,
                       Sample sample);
};

} // namespace Stackfall::Content
