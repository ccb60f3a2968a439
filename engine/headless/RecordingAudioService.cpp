// The recording audio service.
#include "engine/headless/RecordingAudioService.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {

void RecordingAudioService::Record(SoundEvent event) {
    // At the cap the older half goes in one step, so the remaining events are not shifted on every
    // record. Counts taken from the log therefore cover only the events still held.
    if (_events.size() >= MaxEvents)
        _events.erase(_events.begin(), _events.begin() + MaxEvents / 2);
    _events.push_back(std::move(event));
}

void RecordingAudioService::PlayOneShot(const SoundClip& clip, float volume) {
    Record({SoundEventKind::OneShot, clip.Name(), clip.Id(), volume, Time::Now()});
}

void RecordingAudioService::PlayMusic(const SoundClip& clip, float volume) {
    Record({SoundEventKind::MusicStart, clip.Name(), clip.Id(), volume, Time::Now()});
    _musicPlaying = true;
    _music = clip.Name();
    _musicVolume = volume;
}

void RecordingAudioService::StopMusic() {
    // Recorded even when no music is playing, with an empty clip name.
    Record({SoundEventKind::MusicStop, {}, 0, 0, Time::Now()});
    _musicPlaying = false;
    _music.clear();
}

int RecordingAudioService::OneShotCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const auto& e) {
        return e.kind == SoundEventKind::OneShot && e.clip == clipName;
    }));
}

void RecordingAudioService::Clear() {
    // Empties only the log; the state of the music stays, so a track that was playing still counts
    // as playing.
    _events.clear();
}

} // namespace Engine
