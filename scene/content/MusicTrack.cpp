// The score and the arrangement of the background music.
//
// Form: A (bars 1-4) states the tune over Dm Bb F C; A' (5-8) answers it and turns to the
// dominant; B (9-12) climbs over Bb C Am Dm; A'' (13-16) comes home and ends on A, which
// leads back into bar 1. The arpeggio joins from bar 5 and the snare from bar 9.
#include "scene/content/MusicTrack.h"

#include "scene/content/Synth.h"

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace Stackfall::Content {

namespace {

using Wave = Synth::Wave;

constexpr float Eighth = MusicTrack::SecondsPerBar / 8;

struct Chord {
    int bass;                  // MIDI note of the root, low
    std::array<int, 3> voices; // the pad's three notes
};

constexpr std::array<Chord, MusicTrack::Bars> Harmony = {{
    {38, {62, 65, 69}}, // Dm
    {34, {62, 65, 70}}, // Bb
    {41, {60, 65, 69}}, // F
    {36, {60, 64, 67}}, // C
    {38, {62, 65, 69}}, // Dm
    {34, {62, 65, 70}}, // Bb
    {43, {62, 67, 70}}, // Gm
    {33, {61, 64, 69}}, // A
    {34, {62, 65, 70}}, // Bb
    {36, {60, 64, 67}}, // C
    {45, {60, 64, 69}}, // Am
    {38, {62, 65, 69}}, // Dm
    {43, {62, 67, 70}}, // Gm
    {33, {61, 64, 69}}, // A
    {38, {62, 65, 69}}, // Dm
    {33, {61, 64, 69}}, // A
}};

struct Step {
    int note;    // MIDI
    int eighths; // duration
};

// The tune, bar by bar; each bar's steps add up to eight eighths.
const std::array<std::vector<Step>, MusicTrack::Bars> Tune = {{
    {{69, 2}, {74, 1}, {76, 1}, {77, 2}, {76, 1}, {74, 1}},
    {{77, 3}, {74, 1}, {70, 2}, {72, 2}},
    {{69, 2}, {72, 1}, {77, 1}, {81, 2}, {79, 1}, {77, 1}},
    {{76, 3}, {72, 1}, {67, 4}},
    {{69, 2}, {74, 1}, {76, 1}, {77, 2}, {81, 1}, {79, 1}},
    {{77, 2}, {74, 2}, {70, 1}, {72, 1}, {74, 2}},
    {{70, 2}, {74, 1}, {79, 1}, {77, 2}, {76, 1}, {74, 1}},
    {{73, 4}, {76, 2}, {69, 2}},
    {{74, 1}, {77, 1}, {82, 2}, {81, 1}, {79, 1}, {77, 2}},
    {{76, 1}, {79, 1}, {84, 2}, {82, 1}, {81, 1}, {79, 2}},
    {{81, 3}, {76, 1}, {72, 2}, {76, 2}},
    {{74, 4}, {77, 2}, {81, 2}},
    {{79, 2}, {77, 1}, {74, 1}, {70, 2}, {74, 2}},
    {{73, 2}, {76, 1}, {81, 1}, {79, 2}, {76, 2}},
    {{77, 2}, {76, 1}, {74, 1}, {69, 2}, {74, 2}},
    {{76, 3}, {73, 1}, {69, 4}},
}};

// The bass walks in eighths: root, root, octave, root, root, fifth, octave, root.
constexpr std::array<int, 8> BassSteps = {0, 0, 12, 0, 0, 7, 12, 0};
// The arpeggio runs over the pad's notes an octave up, in sixteenths.
constexpr std::array<int, 8> ArpSteps = {0, 1, 2, 1, 0, 2, 1, 2};

struct Instrument {
    Wave wave;
    Synth::Envelope envelope;
    float volume;
    float vibrato;
};

const Instrument Lead{Wave::Reed, {0.012f, 0.6f, 0.55f, 0.12f}, 0.3f, 0.006f};
const Instrument Pad{Wave::Bell, {0.25f, 1.5f, 0.6f, 0.5f}, 0.07f, 0.0f};
const Instrument Arp{Wave::Pulse, {0.003f, 0.06f, 0.0f, 0.04f}, 0.045f, 0.0f};
const Instrument BassLine{Wave::Bass, {0.006f, 0.2f, 0.5f, 0.05f}, 0.32f, 0.0f};

// Notes that repeat (most of them) are synthesised once and mixed in many times.
class NoteCache {
public:
    const std::vector<float>& Get(const Instrument& instrument, int note, float length) {
        const auto key = std::make_tuple(&instrument, note, Synth::Samples(length));
        auto it = _notes.find(key);
        if (it != _notes.end())
            return it->second;
        std::vector<float> samples;
        Synth::Add(samples, Synth::Tone{.length = length,
                                        .frequency = Synth::MidiToHz(float(note)),
                                        .volume = instrument.volume,
                                        .wave = instrument.wave,
                                        .envelope = instrument.envelope,
                                        .vibratoDepth = instrument.vibrato});
        return _notes.emplace(key, std::move(samples)).first->second;
    }

private:
    std::map<std::tuple<const Instrument*, int, std::size_t>, std::vector<float>> _notes;
};

void Play(std::vector<float>& mix, NoteCache& cache, const Instrument& instrument, int note,
          float start, float length, float gain = 1.0f) {
    Synth::Mix(mix, cache.Get(instrument, note, length), Synth::Samples(start), gain, true);
}

// The pad's three voices of a chord, summed once per chord and reused for every bar it fills.
const std::vector<float>& PadChord(NoteCache& cache, std::map<int, std::vector<float>>& chords,
                                   int bar) {
    const Chord& chord = Harmony[std::size_t(bar)];
    const int key = chord.voices[0] * 10000 + chord.voices[1] * 100 + chord.voices[2];
    auto it = chords.find(key);
    if (it != chords.end())
        return it->second;
    std::vector<float> sum;
    for (int voice : chord.voices)
        Synth::Mix(sum, cache.Get(Pad, voice, MusicTrack::SecondsPerBar - 0.2f), 0, 1.0f, false);
    return chords.emplace(key, std::move(sum)).first->second;
}

void AddDrums(std::vector<float>& mix, std::vector<float>& kick, std::vector<float>& snare,
              std::vector<float>& hat) {
    Synth::Add(kick, Synth::Tone{.length = 0.16f,
                                 .frequency = 130,
                                 .endFrequency = 42,
                                 .volume = 0.5f,
                                 .wave = Wave::Sine,
                                 .envelope = {0.002f, 0.09f, 0.0f, 0.05f}});
    Synth::Add(snare, Synth::Noise{.length = 0.1f,
                                   .volume = 0.16f,
                                   .brightness = 0.45f,
                                   .envelope = {0.001f, 0.045f, 0.0f, 0.05f},
                                   .seed = 9});
    Synth::Add(snare, Synth::Tone{.length = 0.06f,
                                  .frequency = 200,
                                  .endFrequency = 160,
                                  .volume = 0.08f,
                                  .envelope = {0.001f, 0.03f, 0.0f, 0.03f}});
    Synth::Add(hat, Synth::Noise{.length = 0.02f,
                                 .volume = 0.05f,
                                 .brightness = 1.0f,
                                 .envelope = {0.0005f, 0.012f, 0.0f, 0.015f},
                                 .seed = 11});
    for (int bar = 0; bar < MusicTrack::Bars; ++bar) {
        const float barStart = float(bar) * MusicTrack::SecondsPerBar;
        for (int beat = 0; beat < 4; ++beat) {
            const float at = barStart + float(beat) * 2 * Eighth;
            if (beat % 2 == 0)
                Synth::Mix(mix, kick, Synth::Samples(at), 1.0f, true);
            if (beat % 2 == 1 && bar >= 8)
                Synth::Mix(mix, snare, Synth::Samples(at), 1.0f, true);
            Synth::Mix(mix, hat, Synth::Samples(at + Eighth), 1.0f, true);
        }
    }
}

} // namespace

Engine::SoundClipPtr MusicTrack::Create() {
    std::vector<float> mix(Synth::Samples(LengthSeconds), 0.0f);
    NoteCache cache;
    std::map<int, std::vector<float>> chords;
    for (int bar = 0; bar < Bars; ++bar) {
        const float barStart = float(bar) * SecondsPerBar;
        const Chord& chord = Harmony[std::size_t(bar)];
        Synth::Mix(mix, PadChord(cache, chords, bar), Synth::Samples(barStart), 1.0f, true);
        for (int i = 0; i < 8; ++i)
            Play(mix, cache, BassLine, chord.bass + BassSteps[std::size_t(i)],
                 barStart + float(i) * Eighth, Eighth * 0.7f);
        if (bar >= 4) {
            for (int i = 0; i < 16; ++i) {
                const int note = chord.voices[std::size_t(ArpSteps[std::size_t(i % 8)])] + 12;
                Play(mix, cache, Arp, note, barStart + float(i) * Eighth / 2, Eighth * 0.3f,
                     i % 4 == 0 ? 1.0f : 0.7f);
            }
        }
        float at = barStart;
        for (const Step& step : Tune[std::size_t(bar)]) {
            const float length = float(step.eighths) * Eighth * 0.9f;
            Play(mix, cache, Lead, step.note, at, length);
            // A soft echo three eighths behind gives the lead room.
            Play(mix, cache, Lead, step.note, at + 3 * Eighth, length, 0.22f);
            at += float(step.eighths) * Eighth;
        }
    }
    std::vector<float> kick, snare, hat;
    AddDrums(mix, kick, snare, hat);
    return Synth::ToClip("music", mix, 0.45f);
}

} // namespace Stackfall::Content
