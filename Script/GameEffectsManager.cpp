// GameEffectsManager: clones of the effect templates that remove themselves, the word's
// animation and the red panel.
#include "Script/GameEffectsManager.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace {

using Engine::Vector3;

// Plays short celebration effects and keeps finished copies inactive so that a later celebration
// can take them again. PassLevel obtains a firework copy, plays it and records its end time, which
// Update compares with the clock to put the copy away; a word is put away by its own routine
// instead. Being inactive is what marks a copy as free in both lists, so deactivating one early
// offers it for reuse. The game-over burst stays outside this scheme and is destroyed after its
// show.
constexpr float PopSeconds = 0.3f;
constexpr float HoldSeconds = 0.5f;
constexpr float RiseSeconds = 0.7f;
constexpr float RiseSpeed = 1.5f; // units per second
constexpr float PopScale = 1.2f;
constexpr float RiseScale = 1.5f;
constexpr Vector3 WordOffset{0.0f, 0.5f, 0.0f};

// Long enough for the last particle born in the effect's cycle to die.
float ShowSeconds(const Engine::ParticleEffect& effect) {
    // A duration of 2 s with a longest lifetime of 1.5 s gives 3.5 s.
    return effect.duration + effect.startLifetime.Largest();
}

void PlayAndExpire(Engine::SceneObject& clone) {
    if (auto* effect = clone.GetComponentInChildren<Engine::ParticleEffect>()) {
        effect->Play();
        Engine::Destroy(clone, ShowSeconds(*effect));
    } else {
        // With no effect there is no show to wait for, so no delay is given.
        Engine::Destroy(clone);
    }
}

} // namespace

void GameEffectsManager::Awake() {
    _audioSource = GetComponent<Engine::SoundSource>();
    if (!_audioSource)
        _audioSource = &Object().AddComponent<Engine::SoundSource>();
    if (fireworks)
        fireworks->Stop(true, true);
    if (redPanel)
        redPanel->SetActive(false);
}

void GameEffectsManager::Update() {
    // A copy whose last particle is gone is put away, in the frame a timed destroy would take it.
    const double now = Engine::Time::Now() + 1e-6;
    // A copy destroyed elsewhere tests false and is skipped here; FireworksToPlay erases its
    // entry.
    for (const auto& shown : _fireworks)
        if (shown.copy && shown.copy->ActiveSelf() && shown.overAt <= now)
            shown.copy->SetActive(false);
}

// The caller must have checked fireworks, which is dereferenced here unchecked. The returned
// reference points into _fireworks and holds only until the next call, which may erase or add
// entries.
GameEffectsManager::ShownFireworks& GameEffectsManager::FireworksToPlay() {
    // Beside the fireworks, under their parent: a celebration moved while it plays (clear of a
    // dialog that opens) takes its sparks along.
    const Engine::SceneObject& original = fireworks->Object();
    std::erase_if(_fireworks, [](const ShownFireworks& shown) { return !shown.copy; });
    for (auto& shown : _fireworks) {
        Engine::SceneObject& copy = *shown.copy;
        if (copy.ActiveSelf() || copy.Parent() != original.Parent())
            continue;
        // The original may have been moved or resized since this copy was made.
        copy.localPosition = original.localPosition;
        copy.localScale = original.localScale;
        copy.SetActive(true);
        return shown;
    }
    // The end time of 0 is a placeholder: PassLevel sets the real one before Update can compare it
    // with the clock.
    return _fireworks.emplace_back(
        ShownFireworks{&Engine::Instantiate(original, original.Parent()), 0.0});
}

Engine::SceneObject& GameEffectsManager::WordToShow() {
    std::erase_if(_words, [](const auto& word) { return !word; });
    for (const auto& kept : _words) {
        Engine::SceneObject& word = *kept;
        if (word.ActiveSelf() || word.Parent() != wordSpawnParent)
            continue;
        // The last show left this word faded to transparent, so without its first colour back it
        // would pop up unseen.
        if (auto* renderer = word.GetComponent<Engine::SpriteRenderer>())
            renderer->color = _wordColor;
        word.SetActive(true);
        return word;
    }
    Engine::SceneObject& word = Engine::Instantiate(wordPrefab, wordSpawnParent);
    // Read before AnimateWord changes the colour, so that a reused word can start like a new one.
    if (const auto* renderer = word.GetComponent<Engine::SpriteRenderer>())
        _wordColor = renderer->color;
    _words.emplace_back(&word);
    return word;
}

void GameEffectsManager::PassLevel() {
    if (fireworks) {
        ShownFireworks& shown = FireworksToPlay();
        shown.copy->localRotation = 0.0f;
        auto* effect = shown.copy->GetComponentInChildren<Engine::ParticleEffect>();
        if (effect)
            effect->Play();
        // Without an effect the show is over at once, and the next Update puts the copy away.
        shown.overAt = Engine::Time::Now() + (effect ? ShowSeconds(*effect) : 0.0f);
    }
    if (levelUpSound && _audioSource)
        _audioSource->PlayOneShot(*levelUpSound, 1.0f);
    PassWordOnly();
}

void GameEffectsManager::PassWordOnly() {
    if (levelUpWords.empty() || !wordPrefab)
        return;
    const auto& sprite = levelUpWords[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(levelUpWords.size())))];
    Engine::SceneObject& word = WordToShow();
    // The sprite has to be in place before the routine starts, because AnimateWord measures its
    // width once, at the beginning.
    if (auto* renderer = word.GetComponent<Engine::SpriteRenderer>())
        renderer->sprite = sprite;
    // In the spawn point's units, so that a celebration scaled with the board keeps its shape.
    word.localPosition = WordOffset;
    word.localScale = Vector3{};
    StartRoutine(AnimateWord(&word));
}

float GameEffectsManager::LargestScale(const Engine::SceneObject& word) const {
    const auto* renderer = word.GetComponent<Engine::SpriteRenderer>();
    const float width = renderer && renderer->sprite ? renderer->sprite->Size().x : 0.0f;
    // Infinity leaves every scale unchanged in the later std::min, and a missing or zero-width
    // sprite never reaches the division.
    if (wordMaxWidth <= 0 || width <= 0)
        return std::numeric_limits<float>::infinity();
    // A limit of 6 and a sprite 5 wide give 1.2: the pop reaches its full size, but the rise stops
    // at 1.2 instead of 1.5.
    return wordMaxWidth / width;
}

Engine::Routine GameEffectsManager::AnimateWord(Engine::Ref<Engine::SceneObject> wordGO) {
    if (!wordGO)
        co_return;
    const float largest = LargestScale(*wordGO);
    auto scaled = [largest](float scale) {
        const float s = std::min(scale, largest);
        return Vector3{s, s, s};
    };
    // Pop: the scale is set before the time advances, so the first frame shows nothing.
    float elapsed = 0.0f;
    while (elapsed < PopSeconds) {
        // The word can be destroyed while the routine is suspended, so the reference is tested
        // again after each wait.
        if (!wordGO)
            co_return;
        wordGO->localScale = scaled(PopScale * std::clamp(elapsed / PopSeconds, 0.f, 1.f));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    if (!wordGO)
        co_return;
    // Settles back from the overshoot of the pop, about 1.2, to normal size for the hold.
    wordGO->localScale = scaled(1.0f);
    co_await Engine::Seconds{HoldSeconds};

    // Rise and fade, from opaque white whatever the template's colour.
    elapsed = 0.0f;
    while (elapsed < RiseSeconds) {
        if (!wordGO)
            co_return;
        const float t = std::clamp(elapsed / RiseSeconds, 0.0f, 1.0f);
        if (auto* renderer = wordGO->GetComponent<Engine::SpriteRenderer>())
            renderer->color =
                Engine::Color::Lerp(Engine::Color::White(), Engine::Color::White().WithAlpha(0), t);
        // Halfway, at 0.35 s, t is 0.5: the scale is 1.25 and the word half transparent.
        wordGO->localScale = scaled(1.0f + (RiseScale - 1.0f) * t);
        const float dt = Engine::Time::DeltaTime();
        // Moving by the same dt that advances elapsed makes the total rise about 1.05 units at any
        // frame rate.
        wordGO->localPosition += Vector3{0.0f, RiseSpeed * dt, 0.0f};
        elapsed += dt;
        co_await Engine::NextFrame{};
    }
    // This also hands the word back to WordToShow.
    if (wordGO)
        wordGO->SetActive(false);
}

void GameEffectsManager::ShowGameOver() {
    if (redPanel)
        redPanel->SetActive(true);
    if (gameOverParticlesPrefab) {
        Engine::SceneObject& burst = Engine::Instantiate(gameOverParticlesPrefab, nullptr);
        burst.SetWorldPosition(Vector3{});
        burst.localRotation = 0.0f;
        burst.SetActive(true);
        PlayAndExpire(burst);
    } else {
        Engine::Log::Warning("No hay prefab de gameOverParticles asignado.");
    }
    Engine::Log::Info("🎮 Game Over Effect Played!");
}

void GameEffectsManager::HideRedPanel() {
    if (redPanel)
        redPanel->SetActive(false);
}

void GameEffectsManager::LineRemoved() {
    Engine::Device::Vibrate();
}

void GameEffectsManager::VibratePhone() {
    Engine::Device::Vibrate();
}
