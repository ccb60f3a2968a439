// GameController: start-up and restore, the frame loop, the game's events, the game-over and
// continue flows, the menus and saving.
//
// Sections: lifecycle; frame loop; buttons; game events; game over and continuing; menus
// (level complete, pause, settings, backgrounds); saving and restoring.
#include "Script/GameController.h"

#include "Script/AdsManager.h"
#include "Script/Audio/AudioPlayer.h"
#include "Script/GameConfig.h"
#include "Script/GameEffectsManager.h"
#include "Script/GameState.h"
#include "Script/LifeManagerUI.h"
#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/Settings.h"
#include "Script/SaveManager.h"
#include "Script/View/AlertView.h"
#include "Script/View/BoardView.h"
#include "Script/View/InternetExtensions.h"
#include "Script/View/NewBestLine.h"
#include "Script/View/LevelView.h"
#include "Script/View/PieceView.h"
#include "Script/View/ScoreView.h"
#include "Script/View/SettingsView.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Collider3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Stackfall {

using Model::PlayerAction;
using Model::Settings;

// Lifecycle ------------------------------------------------------------------------------------

void GameController::Awake() {
    Engine::Time::SetTargetFrameRate(60);
    _settingsConnection = Engine::ScopedConnection(
        Settings::changedEvent, Settings::changedEvent.Add([this] { HandlePlayerSettings(); }));
}

void GameController::Start() {
    const bool connected =
        View::InternetExtensions::HasInternetConnection(Engine::Device::Reachability());
    InitializeGame();
    // Asked only once the game has been built and restored.
    if (!connected)
        ShowNoInternetDialog();
}

void GameController::OnDestroy() {
    _settingsConnection.Disconnect();
    if (_game)
        _game->LevelUpEvent.Remove(_levelUpConnection);
}

void GameController::InitializeGame() {
    if (_game)
        return;
    _board = pieceSeed ? std::make_unique<Model::Board>(
                             BoardColumns, BoardRows,
                             std::make_shared<Model::BalancedRandomPieceProvider>(*pieceSeed))
                       : std::make_unique<Model::Board>(BoardColumns, BoardRows);
    // A scene without its view references still plays; nothing is drawn.
    View::BoardView* boardView = gameConfig ? gameConfig->boardView : nullptr;
    if (boardView)
        boardView->SetBoard(_board.get());
    if (gameConfig && gameConfig->nextPieceView)
        gameConfig->nextPieceView->SetBoard(_board.get());
    _board->BlockRemovedEvent.Add(
        [this](const std::shared_ptr<Model::Block>& block) { OnBlockRemoved(block); });
    _keyboardInput = std::make_unique<InputSystem::KeyboardInput>();
    // The game polls the same keyboard input inside its own update.
    _game = std::make_unique<Game>(*_board, *_keyboardInput, boardView);
    _levelUpConnection =
        _game->LevelUpEvent.Add([this](std::int32_t newLevel) { OnLevelUp(newLevel); });
    // The labels read the game themselves every frame.
    if (gameConfig && gameConfig->scoreView)
        gameConfig->scoreView->game = _game.get();
    if (gameConfig && gameConfig->levelView)
        gameConfig->levelView->game = _game.get();
    _stats.Load();
    _stats.Watch(*_game);
    _game->Start(true);
    LoadLastGame();
    if (!_restoredSavedGame)
        _stats.OnGameBegan();
    // Only now, so that no life can be lost while the game is started and restored.
    _game->LifeLostCallback = [this] { OnLifeLost(); };
    SubscribeToGameEvents();
    HandlePlayerSettings();
    LoadSelectedBackground();
}

void GameController::SubscribeToGameEvents() {
    _game->FinishedEvent.Add([this] {
        if (!_gameOverShown)
            ShowGameOverDialogSafe();
    });
    _game->PieceFinishedStackfallEvent.Add([this] { OnPieceFallen(); });
    _game->PieceRotatedEvent.Add([this] {
        if (audioPlayer)
            audioPlayer->PlayPieceRotateClip();
    });
    _game->PieceMovedEvent.Add([this] {
        if (audioPlayer)
            audioPlayer->PlayPieceMoveClip();
    });
}

// Frame loop -----------------------------------------------------------------------------------

void GameController::Update() {
    RunMainThreadActions();
    // The keyboard is followed also while play is held, so a held key does not fire on resume.
    if (_keyboardInput)
        _keyboardInput->Update();
    if (lifeManagerUI && lifeManagerUI->IsGameOver())
        return;
    if (waitingForAd)
        return;
    if (_keyboardInput)
        if (const auto action = _keyboardInput->GetPlayerAction())
            SetNextAction(*action);
    if (_game) {
        const bool running = !_game->IsPaused();
        _game->Update(Engine::Time::DeltaTime(), false);
        _stats.AfterUpdate(*_game, running ? Engine::Time::DeltaTime() : 0.0f);
    }
    CheckMultiLineEffect();
}

void GameController::RunMainThreadActions() {
    // An action queued by another one still runs in this frame.
    while (!mainThreadActions.empty()) {
        auto action = std::move(mainThreadActions.front());
        mainThreadActions.pop();
        if (action)
            action();
    }
}

void GameController::CheckMultiLineEffect() {
    if (!_game)
        return;
    if (_game->Board().LinesRemovedThisTurn <= 1) {
        effectPlayedThisTurn = false;
        return;
    }
    if (effectPlayedThisTurn)
        return;
    if (effectsManager)
        effectsManager->PassLevel();
    if (Settings::VibrationEnabled())
        Engine::Device::Vibrate();
    effectPlayedThisTurn = true;
}

void GameController::HandlePlayerSettings() {
    ApplyVolumes();
    if (musicAudioSource)
        musicAudioSource->Object().SetActive(Settings::MusicEnabled());
    ApplyPlayerControls();
}

void GameController::ApplyVolumes() {
    Engine::SoundSource::SetMasterVolume(static_cast<float>(Settings::EffectsVolume()) / 100.0f);
    if (!musicAudioSource)
        return;
    // The scene's own level is the full volume; the player's percentage scales it.
    if (!_musicMixVolume)
        _musicMixVolume = musicAudioSource->volume;
    musicAudioSource->SetVolume(*_musicMixVolume * static_cast<float>(Settings::MusicVolume()) /
                                100.0f);
}

void GameController::ApplyPlayerControls() {
    if (!_keyboardInput)
        return;
    _keyboardInput->ApplySettings();
}

// Buttons --------------------------------------------------------------------------------------

void GameController::SetNextAction(PlayerAction action) {
    if (_game)
        _game->SetNextAction(action);
}

// Game events ----------------------------------------------------------------------------------

void GameController::OnBlockRemoved(const std::shared_ptr<Model::Block>& /*block*/) {
    // Every block of an emptied board reports itself; the player's choice holds for these too.
    if (effectsManager && Settings::VibrationEnabled())
        effectsManager->VibratePhone();
}

void GameController::OnPieceFallen() {
    if (audioPlayer)
        audioPlayer->PlayPieceDropClip();
    if (gameConfig && gameConfig->boardView)
        gameConfig->boardView->SpawnDustEffect();
}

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
    if (_game)
        _stats.GameEnded(*_game);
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
    if (newBestLine && _stats.LastEndWasNewBest())
        newBestLine->ShowWithCurrentMenu();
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
        _stats.OnGameBegan();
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
    const RewardRequestPtr request = RequestRewardedAd();
    for (float t = 0; !request->callbackCalled && t < RewardTimeoutSeconds;) {
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    ForgetDestroyedDialog(dialog);
    if (!FinishRewardWait(*request)) {
        ShowNoInternetDialog();
        co_return;
    }
    GrantContinue();
}

GameController::RewardRequestPtr GameController::RequestRewardedAd() {
    auto request = std::make_shared<RewardRequest>();
    // The callbacks hold the request only: one that comes after its wait, or after the
    // controller is gone, changes nothing that anyone reads.
    adsManager.Get()->ShowRewardedAd(
        [request] {
            if (request->callbackCalled)
                return;
            request->granted = true;
            request->callbackCalled = true;
        },
        [request] {
            if (request->callbackCalled)
                return;
            request->granted = false;
            request->callbackCalled = true;
        });
    return request;
}

bool GameController::FinishRewardWait(const RewardRequest& request) {
    waitingForAd = false;
    isUIPanelOpen = false;
    adGranted = request.callbackCalled && request.granted;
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

Engine::Routine GameController::PostAdFlowWait(RewardRequestPtr request) {
    const Engine::Ref<View::AlertView> dialog(alertView);
    // A callback that came before this started (offline) ends the wait at once.
    for (float t = 0; !request->callbackCalled && t < RewardTimeoutSeconds;) {
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    ForgetDestroyedDialog(dialog);
    if (FinishRewardWait(*request)) {
        GrantContinue();
        co_return;
    }
    if (lifeManagerUI && lifeManagerUI->currentLives <= 0) {
        ShowGameOverDialogSafe();
        co_return;
    }
    ShowNoInternetDialog();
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

// Menus: level complete --------------------------------------------------------------------

int GameController::StarsForScore(std::int32_t score) {
    if (score < 500)
        return 1;
    return score < 1000 ? 2 : 3;
}

void GameController::ContinueAfterLevelUp() {
    if (!_game)
        return;
    _game->Resume();
    // The game held back the next piece; without it the locked piece would still be the
    // falling one and could be moved again.
    _game->AddPiece();
    _pieceHeldBack = false;
}

void GameController::ResumeGame() {
    if (!_game)
        return;
    _game->Resume();
    // A level-up under an open menu held back the next piece (see ContinueAfterLevelUp).
    if (std::exchange(_pieceHeldBack, false))
        _game->AddPiece();
}

void GameController::OnLevelUp(std::int32_t newLevel) {
    if (const auto shown = levelNextPanelShown.find(newLevel);
        shown != levelNextPanelShown.end() && shown->second) {
        ContinueAfterLevelUp();
        return;
    }
    levelNextPanelShown[newLevel] = true;
    _pieceHeldBack = true;
    if (_game)
        _game->Pause();
    if (effectsManager)
        effectsManager->PassLevel();
    if (Settings::VibrationEnabled())
        Engine::Device::Vibrate();
    if (isUIPanelOpen)
        return; // the open menu resumes the game
    isUIPanelOpen = true;
    if (!alertView) {
        ContinueAfterLevelUp();
        isUIPanelOpen = false;
        return;
    }
    const std::int32_t score = _game && _game->Score ? _game->Score->Value : 0;
    alertView->ClearButtons();
    alertView->ClearStars();
    alertView->SetTitle("level-complete");
    alertView->Show();
    alertView->ShowStars(StarsForScore(score));
    alertView->AddButton("next-level", [this] { OnNextLevelChosen(); });
    alertView->AddButton("restart-level", [this] { OnRestartLevelChosen(); });
}

void GameController::OnNextLevelChosen() {
    alertView->Hide();
    // The menu counts as open until the interstitial has closed: a pause menu opened under
    // the advertisement would have the next level start running beneath it.
    auto startNextLevel = [self = Engine::Ref<GameController>(this)] {
        GameController* controller = self.Get();
        if (!controller)
            return;
        controller->isUIPanelOpen = false;
        controller->_pieceHeldBack = false;
        if (controller->_game)
            controller->_game->StartNextLevel();
        if (controller->effectsManager)
            controller->effectsManager->HideRedPanel();
    };
    if (AdsManager* ads = adsManager.Get())
        ads->ShowInterstitial(std::move(startNextLevel));
    else
        startNextLevel();
}

void GameController::OnRestartLevelChosen() {
    // A whole new game at level 1, not a replay of the level; no advertisement.
    StartNewGame();
}

// Menus: pause and settings ----------------------------------------------------------------

void GameController::OnPauseButtonTap() {
    if (isUIPanelOpen)
        return;
    isUIPanelOpen = true;
    if (_game)
        _game->Pause();
    ShowPauseView();
}

void GameController::ShowPauseView() {
    if (!alertView)
        return;
    alertView->ClearButtons();
    alertView->SetTitle("game-paused");
    alertView->AddButton("resume", [this] {
        alertView->Hide();
        isUIPanelOpen = false;
        ResumeGame();
    });
    alertView->AddButton("new-game", [this] { StartNewGame(); });
    // The game and isUIPanelOpen stay as they are: closing the settings brings this menu back.
    alertView->AddButton("settings", [this] { ShowSettingsView([this] { ShowPauseView(); }); });
    alertView->AddButton("backgrounds", [this] { OnBackgroundButtonTap(); });
    alertView->Show();
    isUIPanelOpen = true;
}

void GameController::ShowSettingsView(std::function<void()> onClose) {
    if (!settingsView) {
        // No dialog to close later: as if it had closed at once, so that the menu that asked
        // comes back instead of leaving a stopped game with no menu.
        if (onClose)
            onClose();
        return;
    }
    settingsView->Show([onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
}

// Menus: backgrounds -----------------------------------------------------------------------

void GameController::OnBackgroundButtonTap() {
    if (!isUIPanelOpen)
        return;
    if (alertView)
        alertView->Hide();
    if (_game && !_game->IsPaused())
        _game->Pause();
    StartRoutine(OpenFondosViewDelayed());
}

Engine::Routine GameController::OpenFondosViewDelayed() {
    const Engine::Ref<View::AlertView> dialog(alertView);
    // After the click has closed the pause menu.
    co_await Engine::EndOfFrame{};
    if (!dialog)
        co_return;
    if (fondosDisponibles.empty() || !fondoRenderer) {
        // Nothing to choose from: back to the pause menu rather than to no menu at all.
        ShowPauseView();
        co_return;
    }
    ShowFondosView();
}

std::string GameController::BackgroundTextID(std::size_t index) {
    if (index < 4)
        return "background" + std::to_string(index + 1);
    return "background-" + std::to_string(index + 1);
}

void GameController::ShowFondosView() {
    if (!alertView || fondosDisponibles.empty() || !fondoRenderer)
        return;
    alertView->ClearButtons();
    alertView->SetTitle("backgrounds");
    for (std::size_t i = 0; i < fondosDisponibles.size(); ++i)
        alertView->AddButton(BackgroundTextID(i), [this, i] { ChooseBackground(i); });
    alertView->AddButton("close", [this] { CloseBackgroundChooser(); });
    alertView->Show();
    isUIPanelOpen = true;
    // The picture on screen is marked, as the settings mark the theme in use.
    const auto shown =
        std::find(fondosDisponibles.begin(), fondosDisponibles.end(), fondoRenderer->sprite);
    if (shown != fondosDisponibles.end())
        alertView->MarkButton(
            BackgroundTextID(static_cast<std::size_t>(shown - fondosDisponibles.begin())));
}

void GameController::ChooseBackground(std::size_t index) {
    if (fondoRenderer && index < fondosDisponibles.size())
        fondoRenderer->sprite = fondosDisponibles[index];
    TryEnsureBackgroundDoesNotBlockUI();
    Engine::Storage::Preferences::SetInt(PREF_FONDO_KEY, static_cast<std::int32_t>(index));
    Engine::Storage::Preferences::Flush();
    CloseBackgroundChooser();
}

void GameController::CloseBackgroundChooser() {
    if (alertView)
        alertView->Hide();
    // The game stays paused: the pause menu comes back at the end of the frame, and a game
    // running under it would lose lives to keys the menu takes.
    isUIPanelOpen = false;
    StartRoutine(ReopenPauseDelayed());
}

Engine::Routine GameController::ReopenPauseDelayed() {
    const Engine::Ref<View::AlertView> dialog(alertView);
    // After the click has closed the chooser.
    co_await Engine::EndOfFrame{};
    if (!dialog)
        co_return;
    Engine::Ui::Canvas::UpdateAll();
    ShowPauseView();
}

void GameController::LoadSelectedBackground() {
    if (fondosDisponibles.empty() || !fondoRenderer)
        return;
    const std::int32_t last = static_cast<std::int32_t>(fondosDisponibles.size()) - 1;
    const std::int32_t index =
        std::clamp(Engine::Storage::Preferences::GetInt(PREF_FONDO_KEY, 0), 0, last);
    fondoRenderer->sprite = fondosDisponibles[static_cast<std::size_t>(index)];
    TryEnsureBackgroundDoesNotBlockUI();
}

void GameController::TryEnsureBackgroundDoesNotBlockUI() {
    if (!fondoRenderer)
        return;
    // Behind everything, and never in the way of a pointer.
    fondoRenderer->sortingOrder = -1000;
    if (auto* collider = fondoRenderer->GetComponent<Engine::Collider2D>())
        collider->SetEnabled(false);
    if (auto* collider = fondoRenderer->GetComponent<Engine::Collider3D>())
        collider->SetEnabled(false);
    Engine::Ui::Canvas::UpdateAll();
}

// Saving and restoring -------------------------------------------------------------------------

void GameController::OnApplicationFocus(bool focused) {
    // Only over running play: a menu, a game over or an advertisement already holds the game.
    if (focused || isUIPanelOpen || waitingForAd || !_game || _game->IsPaused())
        return;
    if (lifeManagerUI && lifeManagerUI->IsGameOver())
        return;
    if (Settings::PauseOnFocusLoss())
        OnPauseButtonTap();
}

void GameController::OnApplicationPause(bool /*paused*/) {
    SaveCurrentGame();
}

void GameController::OnApplicationQuit() {
    SaveCurrentGame();
}

void GameController::SaveCurrentGame() {
    if (!_game || !lifeManagerUI)
        return;
    auto* store = SaveManager::Instance();
    if (!store)
        return;
    SaveStatistics();
    store->SaveLastGame(
        GameState(_game->Score ? _game->Score->Value : 0, _game->Level ? _game->Level->Lines : 0,
                  lifeManagerUI->currentLives, 0,
                  lifeManagerUI->IsGameOver() ? GamePhase::GameOver : GamePhase::Playing));
}

void GameController::LoadLastGame() {
    if (!_game || !_game->Score || !_game->Level)
        return;
    auto* store = SaveManager::Instance();
    const auto saved = store ? store->LoadLastGame() : std::nullopt;
    if (!saved)
        return;
    _game->Score->SetValue(saved->score);
    _game->Level->SetLines(saved->levelLines);
    _restoredSavedGame = true;
    _stats.OnGameRestored(_game->Score->Value);
    if (lifeManagerUI)
        lifeManagerUI->ResetLivesTo(saved->lives);
    _game->Resume();
    if (gameConfig && gameConfig->scoreView)
        gameConfig->scoreView->RefreshScore();
    if (gameConfig && gameConfig->levelView)
        gameConfig->levelView->RefreshLevel();
    if (!lifeManagerUI)
        return; // nothing more to restore without the lives
    lifeManagerUI->UpdateHeartsUI();
    if (lifeManagerUI->currentLives <= 0) {
        _game->Pause();
        ShowGameOverDialogSafe();
        return;
    }
    if (saved->phase == GamePhase::WatchingAd)
        ShowAdBeforeContinue();
}

} // namespace Stackfall
