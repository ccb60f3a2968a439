// AudioMixer: voices summed in 32 bits, a block of frames at a time.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Mixes mono voices into stereo with integer arithmetic. The playing and stopping methods set
// voices up through Start; Mix then moves each on from its own position, gathering blocks in _sum.
// A clip still being made waits in _pendingMusic while _music stays silent, until a Mix finds it
// ready. Nothing here locks, so the caller must keep Mix from overlapping the other calls.
void AudioMixer::Start(Voice& voice, Source source, float gain, bool loop) {
    voice.source = std::move(source);
    voice.at = 0;
    voice.gain = std::clamp(gain, 0.0f, 1.0f);
    voice.loop = loop;
    // An empty source is finished from the start, so MixVoice never indexes an empty span;
    // StopMusic relies on this.
    voice.done = voice.source.samples.empty();
}

void AudioMixer::PlayOneShot(Source source, float gain) {
    // A free voice, else the one that started longest ago.
    auto chosen = std::find_if(_oneShots.begin(), _oneShots.end(),
                               [](const Voice& v) { return !v.Playing(); });
    if (chosen == _oneShots.end())
        chosen =
            std::min_element(_oneShots.begin(), _oneShots.end(),
                             [](const Voice& a, const Voice& b) { return a.started < b.started; });
    Start(*chosen, std::move(source), gain, false);
    chosen->started = ++_starts;
}

void AudioMixer::PlayMusic(Source source, float gain) {
    _pendingMusic.reset();
    Start(_music, std::move(source), gain, true);
}

void AudioMixer::PlayMusicWhenReady(std::shared_ptr<const SoundClip> clip, float gain) {
    // The empty source silences the old track and leaves _music not playing, which Mix requires
    // before it takes the waiting clip.
    Start(_music, {}, gain, true);
    _pendingMusic = std::move(clip);
    _pendingGain = gain;
}

void AudioMixer::StopMusic() {
    // Otherwise the next Mix could start the waiting clip on the silenced voice.
    _pendingMusic.reset();
    Start(_music, {}, 0, true);
}

void AudioMixer::SetMusicGain(float gain) {
    _music.gain = std::clamp(gain, 0.0f, 1.0f);
    // Lets a change made while a clip waits apply when it starts.
    _pendingGain = _music.gain;
}

int AudioMixer::PlayingOneShots() const {
    return int(std::count_if(_oneShots.begin(), _oneShots.end(),
                             [](const Voice& v) { return v.Playing(); }));
}

void AudioMixer::MixVoice(Voice& voice, std::span<std::int32_t> sum) {
    const auto samples = voice.source.samples;
    // Gain in 256ths: 0.5 becomes 128, so a sample of 1000 adds 500.
    const auto gain = std::int32_t(std::lround(voice.gain * 256.0f));
    for (std::size_t frame = 0; frame < sum.size() / 2 && !voice.done; ++frame) {
        const std::int32_t value = samples[voice.at] * gain / 256;
        sum[2 * frame] += value;
        sum[2 * frame + 1] += value;
        if (++voice.at == samples.size()) {
            voice.at = 0;
            voice.done = !voice.loop;
        }
    }
}

void AudioMixer::Mix(std::span<std::int16_t> stereo) {
    // The audio thread only reads the pending clip: the game's thread lets go of it.
    if (_pendingMusic && !_music.Playing() && _pendingMusic->Ready()) {
        // keep is not set here; _pendingMusic goes on holding the clip and so must not be reset
        // while it plays.
        _music.source.samples = _pendingMusic->Samples();
        _music.at = 0;
        _music.gain = _pendingGain;
        _music.done = _music.source.samples.empty();
    }
    while (!stereo.empty()) {
        // Whole frames only: 5000 values go as 2048, 2048 and 904. A leftover odd value ends the
        // loop and is zeroed below.
        const std::size_t count = std::min(stereo.size() & ~std::size_t(1), _sum.size());
        if (count == 0)
            break;
        const std::span<std::int32_t> sum(_sum.data(), count);
        std::fill(sum.begin(), sum.end(), 0);
        MixVoice(_music, sum);
        for (auto& voice : _oneShots)
            MixVoice(voice, sum);
        for (std::size_t i = 0; i < count; ++i)
            stereo[i] = std::int16_t(std::clamp(sum[i], -32768, 32767));
        stereo = stereo.subspan(count);
    }
    std::fill(stereo.begin(), stereo.end(), std::int16_t(0));
}

} // namespace Engine
