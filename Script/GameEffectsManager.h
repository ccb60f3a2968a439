// The moments of celebration and defeat: fireworks, a sound and a floating word when several
// rows go at once or a level is complete; the red panel and a burst of particles when the last
// life is lost; and a short vibration on request. Every scene reference is optional. A
// celebration's fireworks and word are put away when they are over and shown again by the next
// one, so that a lock that clears several rows makes nothing once the first have come and gone.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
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
    // The widest a word may grow, in the spawn point's units (0: as wide as it likes): a long
    // word stops growing there, so that it stays on the board.
    float wordMaxWidth = 0;
    Engine::SceneObject* redPanel = nullptr;
    Engine::ObjectTemplate gameOverParticlesPrefab; // with a ParticleEffect

    void Awake() override;
    void Update() override;

    void PassLevel();
    void PassWordOnly();
    void ShowGameOver();
    void HideRedPanel();
    // Both vibrate whatever the setting says; callers check it.
    void LineRemoved();
    void VibratePhone();
    void ShowLevelCompleteEffect() { PassLevel(); }
    void ShowLevelCompleteWord() { PassWordOnly(); }

    // Pops the word up, holds it, then lifts and fades it out and puts it away (about 1.5 s).
    Engine::Routine AnimateWord(Engine::Ref<Engine::SceneObject> wordGO);

private:
    // A copy of the fireworks, playing until its last particle is gone, then put away.
    struct ShownFireworks {
        Engine::Ref<Engine::SceneObject> copy;
        double overAt = 0; // clock reading
    };

    // A copy put away whose show is over, placed as a new copy would be, or a new copy.
    ShownFireworks& FireworksToPlay();
    // A word put away under the spawn parent, as a new one would be, or a new word.
    Engine::SceneObject& WordToShow();
    // The largest scale at which `word` is no wider than wordMaxWidth.
    float LargestScale(const Engine::SceneObject& word) const;

    Engine::Ref<Engine::SoundSource> _audioSource;
    std::vector<ShownFireworks> _fireworks;
    std::vector<Engine::Ref<Engine::SceneObject>> _words;
    Engine::Color _wordColor = Engine::Color::White(); // a new word's
};
