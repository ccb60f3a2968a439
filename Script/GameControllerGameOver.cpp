// GameController: a lost life, the game-over dialog, the rewarded continue (from the dialog or
// from a game saved while an advertisement was awaited) and the play-offline question.
#include "Script/GameController.h"

#include "Script/AdsManager.h"
#include "Script/GameEffectsManager.h"
#include "Script/LifeManagerUI.h"
#include "Script/RewardWait.h"
#include "Script/View/AlertView.h"
#include "Script/View/InternetExtensions.h"
#include "Script/View/NewBestLine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Stackfall {

// Game over and continuing -----------------------------------------------------------------

void GameController::ClearForFreshPiece() {
    if (!_game)
        return;
    _game->Board().RemoveAllBlocks();
    _game->RestartCurrentPiece();
    _pieceHeldBack = false;
}

void GameController::OnLifeLost() {
    if (!lifeManagerUI)
        return;
    lifeManagerUI->LoseLife();
    if (lifeManagerUI->currentLives > 0) {
        ClearForFreshPiece();
        if (_game)
            _game->Resume();
        return;
    }
    if (_gameOverShown)
        return;
    _gameOverShown = true;
    // A new piece stands still on the empty board under the game-over dialog.
    ClearForFreshPiece();
    if (_game)
        _game->Pause();
    if (effectsManager)
        effectsManager->ShowGameOver();
    ShowGameOverDialogSafe();
}

void GameController::ShowGameOverDialogSafe() {
    Engine::Log::Info("🎮 Game over: the game-over dialog is requested");
    // Every way to the game-over dialog ends the game; counting an end twice changes nothing.
    // Stored at once: a crash at the dialog, or in the writes of the next game, keeps its entry.
    if (_game) {
        _stats.GameEnded(*_game);
        SaveStatistics();
    }
    if (Engine::Device::HasFocus()) {
        ShowGameOverDialog();
        return;
    }
    // One wait is enough: the dialog is rebuilt from empty anyway.
    if (!IsRoutineRunning(_focusWait))
        _focusWait = StartRoutine(WaitForFocusAndShow());
}

Engine::Routine GameController::WaitForFocusAndShow() {
    const Engine::Ref<View::AlertView> dialog(alertView);
    co_await Engine::Until{[] { return Engine::Device::HasFocus(); }};
    ForgetDestroyedDialog(dialog);
    ShowGameOverDialog();
}

void GameController::ForgetDestroyedDialog(const Engine::Ref<View::AlertView>& dialog) {
    // A wait can outlast the dialog it will fill; a gone one is not set any more.
    if (!dialog && alertView)
        alertView = nullptr;
}

void GameController::ShowGameOverDialog() {
    if (!alertView)
        return;
    alertView->ClearButtons();
    alertView->SetTitle("game-finished");
    alertView->AddButton(
        "extra-life", [this] { StartRoutine(ShowRewardedAndGiveLife()); }, {}, true, true);
    alertView->AddButton("play-again", [this] { StartNewGame(); });
    alertView->Show();
    alertView->HoldChoices(ChoiceHoldSeconds);
    if (newBestLine && _stats.LastEndWasNewBest())
        newBestLine->ShowWithCurrentMenu(_game && _game->Score ? _game->Score->Value : 0);
    isUIPanelOpen = true;
}

void GameController::StartNewGame() {
    if (alertView)
        alertView->Hide();
    isUIPanelOpen = false;
    _gameOverShown = false;
    _pieceHeldBack = false;
    if (_game) {
        _stats.GameEnded(*_game);
        _game->Start(true);
        BeginCountedGame();
    }
    if (lifeManagerUI)
        lifeManagerUI->ResetLives();
    if (effectsManager)
        effectsManager->HideRedPanel();
}

Engine::Routine GameController::ShowRewardedAndGiveLife() {
    if (!adsManager || !lifeManagerUI) {
        // No advertisement can come: as for one without its reward, rather than leaving the
        // player with no dialog and a stopped game.
        ShowNoInternetDialog();
        co_return;
    }
    // One request at a time; a second would be a second chance at the same life.
    if (waitingForAd)
        co_return;
    waitingForAd = true;
    adGranted = false;
    if (_game)
        _game->Pause();
    isUIPanelOpen = true;
    const Engine::Ref<View::AlertView> dialog(alertView);
    RewardWait wait = RequestRewardedAd();
    while (wait.IsWaiting()) {
        wait.Advance(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
    ForgetDestroyedDialog(dialog);
    if (!FinishRewardWait(wait)) {
        GoOnWithoutReward(false);
        co_return;
    }
    GrantContinue();
}

RewardWait GameController::RequestRewardedAd() {
    RewardWait wait(RewardTimeoutSeconds);
    adsManager.Get()->ShowRewardedAd(wait.OnReward(), wait.OnNoReward());
    return wait;
}

bool GameController::FinishRewardWait(RewardWait& wait) {
    waitingForAd = false;
    isUIPanelOpen = false;
    adGranted = wait.Finish();
    return adGranted;
}

void GameController::GrantContinue() {
    // One more life; also ends the game over when the lives were full (a continue of a game
    // saved with all its lives), which a gained life alone would leave standing.
    if (lifeManagerUI)
        lifeManagerUI->OnAdCompleted();
    ClearForFreshPiece();
    if (_game)
        _game->Resume();
    if (effectsManager)
        effectsManager->HideRedPanel();
    _gameOverShown = false;
}

void GameController::ShowAdBeforeContinue() {
    if (!adsManager) {
        if (_game)
            _game->Resume();
        return;
    }
    // The restore and the lives manager may both ask for the same continue.
    if (waitingForAd)
        return;
    // A game-over dialog still open would offer choices that race the advertisement; without
    // the reward the flow brings the right dialog back.
    if (alertView)
        alertView->Hide();
    if (lifeManagerUI)
        lifeManagerUI->SetWatchingAd();
    waitingForAd = true;
    adGranted = false;
    isUIPanelOpen = true;
    if (_game)
        _game->Pause();
    StartRoutine(PostAdFlowWait(RequestRewardedAd()));
}

Engine::Routine GameController::PostAdFlowWait(RewardWait wait) {
    const Engine::Ref<View::AlertView> dialog(alertView);
    // A callback that came before this started (offline) ends the wait at once.
    while (wait.IsWaiting()) {
        wait.Advance(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
    ForgetDestroyedDialog(dialog);
    if (FinishRewardWait(wait)) {
        GrantContinue();
        co_return;
    }
    GoOnWithoutReward(true);
}

void GameController::GoOnWithoutReward(bool gameOverWhenOfflineWithoutLives) {
    const bool noLives = lifeManagerUI && lifeManagerUI->currentLives <= 0;
    const bool online =
        View::InternetExtensions::HasInternetConnection(Engine::Device::Reachability());
    // Asking whether to play offline only makes sense without a connection. Online the player
    // closed the advertisement early (or none came): the same choices again, or play on.
    if (!online && !(noLives && gameOverWhenOfflineWithoutLives)) {
        ShowNoInternetDialog();
        return;
    }
    if (noLives) {
        if (_game)
            _game->Pause();
        ShowGameOverDialogSafe();
        return;
    }
    PlayOnWithoutReward();
}

void GameController::ShowNoInternetDialog() {
    if (!alertView)
        return;
    if (_game)
        _game->Pause();
    waitingForAd = false;
    isUIPanelOpen = true;
    alertView->ClearButtons();
    alertView->SetTitle("play-offline");
    alertView->AddButton("yes", [this] { OnPlayOfflineYes(); });
    alertView->AddButton("no", [this] {
        alertView->Hide();
        isUIPanelOpen = false;
        Engine::Device::Quit();
    });
    alertView->Show();
    alertView->HoldChoices(ChoiceHoldSeconds);
}

void GameController::OnPlayOfflineYes() {
    alertView->Hide();
    isUIPanelOpen = false;
    if (lifeManagerUI && lifeManagerUI->currentLives <= 0) {
        if (_game)
            _game->Pause();
        ShowGameOverDialogSafe();
        return;
    }
    PlayOnWithoutReward();
}

void GameController::PlayOnWithoutReward() {
    // A continue that brought no reward leaves the game over standing with lives left;
    // playing on must end it, or the frame loop would hold the game for good.
    if (lifeManagerUI && lifeManagerUI->gameOverTriggered)
        lifeManagerUI->ResetLivesTo(lifeManagerUI->currentLives);
    ClearForFreshPiece();
    if (_game)
        _game->Resume();
    if (effectsManager)
        effectsManager->HideRedPanel();
}

} // namespace Stackfall
