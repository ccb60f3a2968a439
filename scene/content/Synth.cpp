// Wavetables, envelopes and mixing of the synthesiser.
#include "scene/content/Synth.h"

#include "scene/content/Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Stackfall::Content {

namespace {

// Sounds are built by adding samples into a float buffer that the caller owns, then turned into
// 16-bit PCM at the end. A tone reads a shared one-cycle wavetable at a moving phase, while noise
// filters random values. Both shape the result with an EnvelopeLevel and hand a per-sample
// function to Render, which does the growing or wrapping. Mix adds finished buffers together, and
// ToClip comes last because it scales by the loudest sample of the whole sum.
constexpr int TableSize = 4096;
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Sums sines at 1, 2, 3... times the base frequency, so the position in the list is the harmonic
// number and a 0 skips one. The extra last entry repeats the start of the cycle, which lets
// interpolation read k + 1 without wrapping. At least one amplitude must be non-zero, since the
// table is divided by its peak.
std::vector<float> Harmonics(std::initializer_list<float> amplitudes) {
    std::vector<float> table(TableSize + 1);
    float peak = 0;
    for (int k = 0; k <= TableSize; ++k) {
        const float x = TwoPi * float(k) / float(TableSize);
        float v = 0;
        int n = 1;
        for (float a : amplitudes)
            v += a * std::sin(float(n++) * x);
        table[std::size_t(k)] = v;
        peak = std::max(peak, std::fabs(v));
    }
    for (float& v : table)
        v /= peak;
    return table;
}

// Level of an envelope, stepped one sample at a time.
class EnvelopeLevel {
public:
    // Attack and release last at least one sample because both are divisors. The decay factor is
    // applied per sample: 0.2 s is 8820 samples, so exp(-1/8820) each time leaves 1/e after 0.2 s.
    // A decay of 0 drops to sustain after the first sample.
    EnvelopeLevel(const Synth::Envelope& e, std::size_t heldSamples)
        : _attack(std::max<std::size_t>(1, Synth::Samples(e.attack))), _held(heldSamples),
          _release(std::max<std::size_t>(1, Synth::Samples(e.release))), _sustain(e.sustain),
          _fall(e.decay > 0 ? std::exp(-1.0f / (e.decay * float(Synth::SampleRate))) : 0.0f) {}

    std::size_t Total() const { return _held + _release; }

    // Must be called once per sample with i rising from 0, since the decay advances on each held
    // call. Decay already runs during the attack.
    float Next(std::size_t i) {
        if (i < _held) {
            const float level = _sustain + (1.0f - _sustain) * _decaying;
            _decaying *= _fall;
            _last = i < _attack ? level * float(i) / float(_attack) : level;
            return _last;
        }
        // The release fades linearly from the last held level, so a note shorter than its attack
        // ends without a jump. With nothing held, that level is 0 and the release is silent.
        return _last * (1.0f - float(i - _held) / float(_release));
    }

private:
    std::size_t _attack, _held, _release;
    float _sustain, _fall;
    float _decaying = 1.0f;
    float _last = 0.0f;
};

} // namespace

// Note 69 is 440 Hz and 12 notes double it: 81 gives 880 Hz.
float Synth::MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Rounds to the nearest sample; negative times count as 0.
std::size_t Synth::Samples(float seconds) {
    return std::size_t(std::max(0.0f, seconds) * float(SampleRate) + 0.5f);
}

const std::vector<float>& Synth::Table(Wave wave) {
    // Built on the first call and kept, so references stay valid. The order must match Wave, whose
    // value is the index.
    static const std::array<std::vector<float>, 5> tables = {
        Harmonics({1.0f}),
        Harmonics({1.0f, 0.28f, 0.12f, 0.0f, 0.03f}),
        Harmonics({1.0f, 0.15f, 0.32f, 0.05f, 0.14f, 0.0f, 0.06f}),
        Harmonics({1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.17f, 0.14f, 0.12f, 0.11f, 0.1f}),
        Harmonics({1.0f, 0.2f, -0.11f, 0.0f, 0.04f, 0.0f, -0.02f}),
    };
    return tables[std::size_t(wave)];
}

template <class Sample>
void Synth::Render(std::vector<float>& buffer, std::size_t first, std::size_t count, bool wrap,
                   Sample sample) {
    // Wrapping needs a length, as the modulo below would divide by zero.
    if (wrap && buffer.empty())
        return;
    if (!wrap && buffer.size() < first + count)
        buffer.resize(first + count, 0.0f);
    std::size_t at = wrap ? first % buffer.size() : first;
    for (std::size_t i = 0; i < count; ++i) {
        buffer[at] += sample(i);
        // With 1000 samples, a sound of 100 starting at 950 fills 950 to 999, then 0 to 49.
        if (++at == buffer.size() && wrap)
            at = 0;
    }
}

void Synth::Add(std::vector<float>& buffer, const Tone& tone, bool wrap) {
    const std::size_t held = Samples(tone.length);
    EnvelopeLevel envelope(tone.envelope, held);
    const auto& table = Table(tone.wave);
    const auto& sine = Table(Wave::Sine);
    // A constant ratio per sample, multiplied in `held` times, arrives at endFrequency; the
    // release then stays at that pitch.
    const float sweep = tone.endFrequency > 0 && held > 0
                            ? std::pow(tone.endFrequency / tone.frequency, 1.0f / float(held))
                            : 1.0f;
    const float vibratoStep = tone.vibratoRate / float(SampleRate);
    float frequency = tone.frequency, phase = 0, vibratoPhase = 0;
    Render(buffer, Samples(tone.start), envelope.Total(), wrap, [&](std::size_t i) {
        // Phase is in cycles and stays below 1, so k is at most 4095 and k + 1 is still inside the
        // table.
        const float pos = phase * float(TableSize);
        const auto k = std::size_t(pos);
        const float v = table[k] + (table[k + 1] - table[k]) * (pos - float(k));
        float f = frequency;
        if (tone.vibratoDepth > 0) {
            const auto vk = std::size_t(vibratoPhase * float(TableSize));
            // The vibrato fades in over the first quarter second, as a singer's would.
            const float fadeIn = std::min(1.0f, float(i) / (0.25f * float(SampleRate)));
            f *= 1.0f + tone.vibratoDepth * fadeIn * sine[vk];
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f)
                vibratoPhase -= 1.0f;
        }
        phase += f / float(SampleRate);
        if (phase >= 1.0f)
            phase -= 1.0f;
        if (i < held)
            frequency *= sweep;
        return v * envelope.Next(i) * tone.volume;
    });
}

void Synth::Add(std::vector<float>& buffer, const Noise& noise, bool wrap) {
    EnvelopeLevel envelope(noise.envelope, Samples(noise.length));
    Rng rng(noise.seed);
    float low = 0;
    const float k = std::clamp(noise.brightness, 0.01f, 1.0f);
    Render(buffer, Samples(noise.start), envelope.Total(), wrap, [&](std::size_t i) {
        // Moves part of the way to a new random value. At k = 1 it becomes that value, giving
        // white noise; the lower clamp keeps the filter moving.
        low += k * (rng.Range(-1.0f, 1.0f) - low);
        return low * envelope.Next(i) * noise.volume;
    });
}

void Synth::Mix(std::vector<float>& buffer, const std::vector<float>& source, std::size_t offset,
                float gain, bool wrap) {
    if (wrap && buffer.empty())
        return;
    if (!wrap && buffer.size() < offset + source.size())
        buffer.resize(offset + source.size(), 0.0f);
    // Plain runs of adds (at most a few when wrapping), which the compiler vectorises.
    std::size_t done = 0;
    std::size_t at = wrap ? offset % buffer.size() : offset;
    while (done < source.size()) {
        // A run stops at the end of the source or the buffer. With 1000 samples and offset 900, a
        // wrapped source of 250 takes runs of 100 and 150.
        const std::size_t run = std::min(source.size() - done, buffer.size() - at);
        float* out = buffer.data() + at;
        const float* in = source.data() + done;
        for (std::size_t i = 0; i < run; ++i)
            out[i] += in[i] * gain;
        done += run;
        at = 0;
    }
}

Engine::SoundClipPtr Synth::ToClip(std::string name, const std::vector<float>& buffer, float peak) {
    float loudest = 0;
    for (float v : buffer)
        loudest = std::max(loudest, std::fabs(v));
    const float scale = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest : 0.0f;
    std::vector<std::int16_t> pcm(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // The clamp keeps float rounding within 16 bits. The cast cuts toward zero, so half a step
        // is added away from zero first.
        const float v = std::clamp(buffer[i] * scale, -32767.0f, 32767.0f);
        pcm[i] = std::int16_t(v >= 0.0f ? v + 0.5f : v - 0.5f);
    }
    return std::make_shared<Engine::SoundClip>(std::move(name), std::move(pcm), SampleRate);
}

} // namespace Stackfall::Content
