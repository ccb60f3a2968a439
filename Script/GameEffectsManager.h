// The moments of celebration and defeat: fireworks, a sound and a floating word when several
// rows go at once or a level is complete; the red panel and a burst of particles when the last
// life is lost; and a short vibration on request. Every scene reference is optional.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Engine {
class ParticleEffect;
class SceneObject;
class SoundSource;
} // namespace Engine

class GameEffectsManager : public Engine::Component {
public:
    // Scene configuration.
    Engine::ParticleEffect* fireworks = nullptr; // silenced at start, cloned per celebration
    Engine::SoundClipPtr levelUpSound;
    std::vector<Engine::SpritePtr> levelUpWords; // one is picked at random per celebration
    Engine::ObjectTemplate wordPrefab;           // with a SpriteRenderer
    Engine::SceneObject* wordSpawnParent = nullptr;
    Engine::SceneObject* redPanel = nullptr;
    Engine::ObjectTemplate gameOverParticlesPrefab; // with a ParticleEffect

    void Awake() override;

    void PassLevel();
    void PassWordOnly();
    void ShowGameOver();
    void HideRedPanel();
    // Both vibrate whatever the setting says; callers check it.
    void LineRemoved();
    void VibratePhone();
    void ShowLevelCompleteEffect() { PassLevel(); }
    void ShowLevelCompleteWord() { PassWordOnly(); }

    // Pops the word up, holds it, then lifts and fades it out and destroys it (about 1.5 s).
    Engine::Routine AnimateWord(Engine::Ref<Engine::SceneObject> wordGO);

private:
    Engine::Ref<Engine::SoundSource> _audioSource;
};
