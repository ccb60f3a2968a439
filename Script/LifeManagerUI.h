// The player's lives and their row of hearts. Every change of the lives is written at once to
// the saved game, and the lives are read back from it when the component is created, so the
// saved-game store must be created first.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace Engine::Ui {
class Image;
}

namespace Stackfall {

class GameController;

class LifeManagerUI : public Engine::Component {
public:
    // Scene configuration.
    std::int32_t maxLives = 3;          // lives at the start of a game, and the number of hearts
    Engine::ObjectTemplate heartPrefab; // one heart: an image widget
    Engine::SpritePtr heartFull;
    Engine::SpritePtr heartEmpty;
    GameController* gameController = nullptr; // asked for the game-over and continue flows

    // Children of this object, in creation order.
    std::vector<Engine::Ui::Image*> hearts;
    std::int32_t currentLives = 0;
    // The last life was lost, or a continue through a rewarded advertisement is under way.
    bool gameOverTriggered = false;

    void Awake() override;

    void LoseLife();
    void GainLife(std::int32_t amount = 1);
    void ResetLives();
    // Limited to 0 through maxLives; no life left triggers the game over.
    void ResetLivesTo(std::int32_t lives);
    void SetWatchingAd();
    // While it holds the controller does not advance the game.
    bool IsGameOver() const { return gameOverTriggered || currentLives <= 0; }
    std::int32_t GetLives() const { return currentLives; }
    void OnAdCompleted();

    // Fills the hearts from the end of the list: with 3 hearts and 1 life only the last is full.
    void UpdateHeartsUI();
    void InitializeHearts();
    // Writes the lives record (see the .cpp for what it carries besides the lives).
    void SaveState();
    void LoadState();
    // At the end of the first frame, continues a game saved while an advertisement was awaited.
    Engine::Routine DelayedAdResume();
};

} // namespace Stackfall
