// LifeManagerUI: the lives, their hearts and the lives record.
#include "Script/LifeManagerUI.h"

#include "Script/GameController.h"
#include "Script/GameState.h"
#include "Script/SaveManager.h"
#include "Script/View/InternetExtensions.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Stackfall {

// Keeps the life count, the row of hearts and the saved record in step. Awake loads the count
// before it paints, and creates the hearts in between, because painting needs both. Later changes
// to the lives update currentLives and gameOverTriggered first, then repaint and save, as
// SaveState derives the stored phase from the flag.
void LifeManagerUI::Awake() {
    LoadState();
    InitializeHearts();
    UpdateHeartsUI();
}

void LifeManagerUI::LoadState() {
    const auto saved = SaveManager::Instance() ? SaveManager::Instance()->LoadLastGame()
                                               : std::optional<GameState>();
    if (!saved) {
        gameOverTriggered = false;
        currentLives = maxLives;
        return;
    }
    // Taken as stored; the controller's restore limits it to maxLives.
    currentLives = saved->lives;
    if (saved->phase == GamePhase::WatchingAd) {
        gameOverTriggered = true;
        if (gameController)
            StartRoutine(DelayedAdResume());
    } else {
        gameOverTriggered = saved->phase == GamePhase::GameOver;
    }
}

// Waits for the end of the frame before opening the advertisement, then tests the controller
// again, since it may have been cleared meanwhile. Without a connection nothing is started.
Engine::Routine LifeManagerUI::DelayedAdResume() {
    co_await Engine::EndOfFrame{};
    if (gameController &&
        View::InternetExtensions::HasInternetConnection(Engine::Device::Reachability()))
        gameController->ShowAdBeforeContinue();
}

void LifeManagerUI::InitializeHearts() {
    for (const auto& child : Object().Children())
        Engine::Destroy(*child);
    // The old pointers refer to images of the destroyed children and must not be painted again.
    hearts.clear();
    if (!heartPrefab)
        return;
    for (std::int32_t i = 0; i < maxLives; ++i) {
        Engine::SceneObject& heart = Engine::Instantiate(heartPrefab, &Object());
        if (auto* image = heart.GetComponent<Engine::Ui::Image>()) {
            image->preserveAspect = true;
            hearts.push_back(image);
        }
    }
}

void LifeManagerUI::UpdateHeartsUI() {
    const std::size_t count = hearts.size();
    // With 3 hearts and 2 lives, i = 0 and 1 fill hearts[2] and hearts[1], and i = 2 empties
    // hearts[0]. The signed comparison makes a negative count show no full heart.
    for (std::size_t i = 0; i < count; ++i)
        hearts[count - 1 - i]->sprite =
            static_cast<std::int64_t>(i) < currentLives ? heartFull : heartEmpty;
}

void LifeManagerUI::SaveState() {
    auto* store = SaveManager::Instance();
    if (!store)
        return;
    // The record carries the running game's score and lines too: written as zeros, a crash
    // before the next full save would lose them, and every start rewrites the lives.
    GameState state(0, 0, currentLives, 0,
                    gameOverTriggered ? GamePhase::WatchingAd : GamePhase::Playing);
    if (const Game* game = gameController ? gameController->GetGame() : nullptr) {
        state.score = game->Score ? game->Score->Value : 0;
        state.levelLines = game->Level ? game->Level->Lines : 0;
    }
    store->SaveLastGame(state);
    // The statistics are kept in step with the saved game.
    if (gameController)
        gameController->SaveStatistics();
}

void LifeManagerUI::LoseLife() {
    if (currentLives <= 0 || gameOverTriggered)
        return;
    --currentLives;
    UpdateHeartsUI();
    SaveState();
    if (currentLives > 0)
        return;
    // The save above still recorded Playing with 0 lives. Setting the flag before saving again
    // changes the phase to WatchingAd, and it also makes further LoseLife calls return early.
    gameOverTriggered = true;
    SaveState();
    if (gameController)
        gameController->ShowGameOverDialogSafe();
}

void LifeManagerUI::GainLife(std::int32_t amount) {
    if (currentLives >= maxLives)
        return;
    // The sum is taken in 64 bits so that a large amount cannot overflow before the limit applies:
    // 2 lives plus 5 gives 3 when maxLives is 3.
    currentLives = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{currentLives} + amount, maxLives));
    if (currentLives > 0)
        gameOverTriggered = false;
    UpdateHeartsUI();
    SaveState();
}

void LifeManagerUI::ResetLives() {
    gameOverTriggered = false;
    currentLives = maxLives;
    UpdateHeartsUI();
    SaveState();
}

void LifeManagerUI::ResetLivesTo(std::int32_t lives) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With maxLives 3, a request for 5 gives 3, and -1 gives 0 and sets the flag.
    currentLives = std::clamp(lives, 0, std::max(maxLives, 0));
    gameOverTriggered = currentLives == 0;
    UpdateHeartsUI();
    SaveState();
}

void LifeManagerUI::SetWatchingAd() {
    gameOverTriggered = true;
    SaveState();
}

void LifeManagerUI::OnAdCompleted() {
    GainLife(1);
    // GainLife returns early when the lives are already full and then leaves the flag set, so it
    // is cleared and saved here as well.
    gameOverTriggered = false;
    UpdateHeartsUI();
    SaveState();
}

} // namespace Stackfall
