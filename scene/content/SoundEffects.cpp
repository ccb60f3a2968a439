// The recipes of the sound effects.
#include "scene/content/SoundEffects.h"

#include "scene/content/Rng.h"
#include "scene/content/Synth.h"

#include <vector>

namespace Stackfall::Content {

namespace {

using Wave = Synth::Wave;

// Builds each sound effect from a few tones and noise bursts. Every recipe starts with an empty
// sample buffer, layers its parts into it with Synth::Add, and hands it to Synth::ToClip under the
// clip's name, so all parts must be added before that last call. Bell supplies the struck note
// shared by the melodic effects; its pitch is a MIDI note number, where 12 steps make an octave.
// The effects share no state, and fixed seeds keep their random parts repeatable.
Synth::Tone Bell(float start, float note, float length, float volume) {
    return {
        .start = start,
        .length = length,
        .frequency = Synth::MidiToHz(note),
        .volume = volume,
        .wave = Wave::Bell,
        .envelope = {.attack = 0.004f, .decay = length * 0.6f, .sustain = 0.0f, .release = 0.04f}};
}

} // namespace

Engine::SoundClipPtr SoundEffects::PieceMove() {
    std::vector<float> b;
    Synth::Add(b, Synth::Tone{.length = 0.028f,
                              .frequency = 1250,
                              .endFrequency = 900,
                              .volume = 1.0f,
                              .wave = Wave::Sine,
                              .envelope = {.attack = 0.001f, .decay = 0.01f, .release = 0.006f}});
    // A noise burst about a fifth as long as the tone, so it colours only the onset.
    Synth::Add(b, Synth::Noise{.length = 0.006f,
                               .volume = 0.25f,
                               .brightness = 0.5f,
                               .envelope = {.attack = 0.0005f, .decay = 0.002f, .release = 0.002f},
                               .seed = 3});
    return Synth::ToClip("pieceMove", b, 0.3f);
}

Engine::SoundClipPtr SoundEffects::PieceRotate() {
    std::vector<float> b;
    // The second voice lies a fifth above the first. Scaling both ends of the glide by the ratio
    // keeps that interval throughout: 560 to 980 against 840 to 1470.
    for (auto [ratio, volume] : {std::pair{1.0f, 1.0f}, std::pair{1.5f, 0.35f}}) {
        Synth::Add(b,
                   Synth::Tone{.length = 0.06f,
                               .frequency = 560 * ratio,
                               .endFrequency = 980 * ratio,
                               .volume = volume,
                               .wave = Wave::Bell,
                               .envelope = {.attack = 0.002f, .decay = 0.03f, .release = 0.015f}});
    }
    return Synth::ToClip("pieceRotate", b, 0.42f);
}

Engine::SoundClipPtr SoundEffects::PieceDrop() {
    std::vector<float> b;
    Synth::Add(b, Synth::Tone{.length = 0.14f,
                              .frequency = 170,
                              .endFrequency = 48,
                              .volume = 1.0f,
                              .wave = Wave::Sine,
                              .envelope = {.attack = 0.0015f, .decay = 0.06f, .release = 0.03f}});
    // The noise lasts 0.05 against the tone's 0.14, leaving the low end of the glide to sound
    // alone.
    Synth::Add(b, Synth::Noise{.length = 0.05f,
                               .volume = 0.9f,
                               .brightness = 0.12f,
                               .envelope = {.attack = 0.001f, .decay = 0.018f, .release = 0.02f},
                               .seed = 5});
    return Synth::ToClip("pieceDrop", b, 0.7f);
}

Engine::SoundClipPtr SoundEffects::Pause() {
    std::vector<float> b;
    Synth::Add(b, Bell(0.0f, 76, 0.12f, 1.0f)); // E5
    // Starts 0.01 before the first note's length is over, so no gap opens between them.
    Synth::Add(b, Bell(0.11f, 71, 0.2f, 0.9f)); // B4
    return Synth::ToClip("pause", b, 0.5f);
}

// Pause with its notes swapped. Each pitch keeps its own volume, so change the two methods
// together to keep them a pair.
Engine::SoundClipPtr SoundEffects::Resume() {
    std::vector<float> b;
    Synth::Add(b, Bell(0.0f, 71, 0.12f, 0.9f)); // B4
    Synth::Add(b, Bell(0.11f, 76, 0.2f, 1.0f)); // E5
    return Synth::ToClip("resume", b, 0.5f);
}

Engine::SoundClipPtr SoundEffects::NewGame() {
    std::vector<float> b;
    const float notes[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    // Notes start every 0.085 but last 0.16, so each overlaps the next. The last one is longer and
    // louder, and runs from 0.255 to 0.755.
    for (int i = 0; i < 4; ++i)
        Synth::Add(b,
                   Bell(0.085f * float(i), notes[i], i == 3 ? 0.5f : 0.16f, i == 3 ? 1.0f : 0.8f));
    return Synth::ToClip("newGame", b, 0.6f);
}

Engine::SoundClipPtr SoundEffects::LevelUp() {
    std::vector<float> b;
    const float run[] = {74, 78, 81, 86}; // D5 F#5 A5 D6
    for (int i = 0; i < 4; ++i)
        Synth::Add(b, Bell(0.07f * float(i), run[i], 0.14f, 0.8f));
    // The notes of the run again, now struck together. They enter at 0.3, while the run's last
    // note still sounds until 0.35, and hold until 1.05.
    for (float note : {74.0f, 78.0f, 81.0f, 86.0f}) {
        Synth::Add(
            b, Synth::Tone{
                   .start = 0.3f,
                   .length = 0.75f,
                   .frequency = Synth::MidiToHz(note),
                   .volume = 0.45f,
                   .wave = Wave::Reed,
                   .envelope = {.attack = 0.02f, .decay = 0.5f, .sustain = 0.3f, .release = 0.3f},
                   .vibratoDepth = 0.004f,
                   .vibratoRate = 6.0f});
    }
    // The fixed seed gives the same sparkles each time the clip is built.
    Rng rng(7);
    for (int i = 0; i < 8; ++i) {
        // Int includes both ends, so the note is 93, 95 or 97. Starts are 0.09 apart and each note
        // lasts 0.08, so sparkles never overlap one another; the last ends at 1.06, just after the
        // chord.
        Synth::Add(b,
                   Bell(0.35f + 0.09f * float(i), 93.0f + float(rng.Int(0, 2) * 2), 0.08f, 0.25f));
    }
    return Synth::ToClip("levelUp", b, 0.7f);
}

} // namespace Stackfall::Content
