// GameController: start-up and restore, the frame loop, the game's events and saving. The
// game-over and continue flows are in GameControllerGameOver.cpp, the menus in
// GameControllerMenus.cpp.
//
// Sections: lifecycle; frame loop; buttons; game events; saving and restoring.
#include "Script/GameController.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/GameConfig.h"
#include "Script/GameEffectsManager.h"
#include "Script/GameState.h"
#include "Script/LifeManagerUI.h"
#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/Settings.h"
#include "Script/SaveManager.h"
#include "Script/View/BoardView.h"
#include "Script/View/InternetExtensions.h"
#include "Script/View/LevelView.h"
#include "Script/View/PieceView.h"
#include "Script/View/ScoreView.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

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
        BeginCountedGame();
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
    if (const auto gesture = GestureAction())
        SetNextAction(*gesture);
    if (_game) {
        const bool running = !_game->IsPaused();
        _game->Update(Engine::Time::DeltaTime(), false);
        _stats.AfterUpdate(*_game, running ? Engine::Time::DeltaTime() : 0.0f);
    }
    EndGesturesOfLockedPiece();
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
    if (_keyboardInput)
        _keyboardInput->ApplySettings();
    if (_board)
        _board->centreTurning = Settings::CentreTurning();
    _gesturesEnabled = Settings::Gestures();
}

void GameController::EndGesturesOfLockedPiece() {
    View::BoardView* boardView = gameConfig ? gameConfig->boardView : nullptr;
    if (!_board || !boardView)
        return;
    // A touch steers the piece that was falling when it was made: once that piece has locked,
    // the rest of the touch (its lift too, a swipe's drop) must not reach the next one.
    if (_gesturePiece.lock() != _board->Piece)
        boardView->TouchInput().Cancel();
    _gesturePiece = _board->Piece;
}

std::optional<PlayerAction> GameController::GestureAction() const {
    View::BoardView* boardView = gameConfig ? gameConfig->boardView : nullptr;
    if (!_gesturesEnabled || !boardView || !_game || _game->IsPaused() || isUIPanelOpen)
        return std::nullopt;
    // The board view reads the touches after this update, so this is the gesture that ended
    // or stepped in the previous frame; the reader forgets it in its next update.
    return boardView->TouchInput().GetPlayerAction();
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

void GameController::BeginCountedGame() {
    _stats.OnGameBegan();
    // Before anything is saved: every save names the game it belongs to.
    if (auto* store = SaveManager::Instance())
        store->gameNumber = _stats.CurrentGame();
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
    _stats.OnGameRestored(_game->Score->Value, store->gameNumber);
    store->gameNumber = _stats.CurrentGame();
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
