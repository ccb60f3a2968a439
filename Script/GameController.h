// The play screen's owner of the running game. Before the first frame it builds the board, the
// keyboard input and the game, restores the saved game and applies the settings; every frame it
// advances the game unless the game is over or a rewarded advertisement is awaited. It turns the
// game's events into sounds, vibration and effects, routes the on-screen buttons (and, when the
// player has chosen them, the board's touch gestures) to the game,
// handles a lost life, and saves the whole game when the application is paused, resumed or
// quits.
//
// Sections: scene references; run-time state; lifecycle; button handlers; game flow; game over
// and continuing; menus; saving. The code is split the same way: GameController.cpp (start-up,
// the frame loop, the game's events, saving), GameControllerGameOver.cpp and
// GameControllerMenus.cpp.
#pragma once

#include "Script/Game.h"
#include "Script/Input/KeyboardInput.h"
#include "Script/Model/Board.h"
#include "Script/RewardWait.h"
#include "Script/StatsRecorder.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/LazySprites.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

class AdsManager;
class GameEffectsManager;

namespace Engine {
class MusicSource;
class SpriteRenderer;
} // namespace Engine

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::Model {
struct Localization;
}

namespace Stackfall::View {
class AlertView;
class ControlsView;
class NewBestLine;
class SettingsView;
class StatisticsView;
} // namespace Stackfall::View

namespace Stackfall {

class GameConfig;
class LifeManagerUI;

class GameController : public Engine::Component {
public:
    static constexpr std::string_view PREF_FONDO_KEY = "FondoSeleccionado";
    static constexpr std::int32_t BoardColumns = 10;
    static constexpr std::int32_t BoardRows = 20;

    // Scene references. Only gameConfig is required.
    GameConfig* gameConfig = nullptr;
    View::AlertView* alertView = nullptr;
    View::SettingsView* settingsView = nullptr;
    View::StatisticsView* statisticsView = nullptr;
    // The CONTROLS screen of the pause menu.
    View::ControlsView* controlsView = nullptr;
    Audio::AudioPlayer* audioPlayer = nullptr;
    // Its object is switched on and off with the music setting.
    Engine::MusicSource* musicAudioSource = nullptr;
    LifeManagerUI* lifeManagerUI = nullptr;
    // A manager that finds another one already running destroys itself; it then counts as
    // none here.
    Engine::Ref<AdsManager> adsManager;
    Engine::SpriteRenderer* fondoRenderer = nullptr; // the background picture
    Engine::LazySprites fondosDisponibles;           // the backgrounds, in menu order
    GameEffectsManager* effectsManager = nullptr;
    // Marks a new best score on the game-over dialog.
    View::NewBestLine* newBestLine = nullptr;
    const Model::Localization* localization = nullptr; // held for the scene; not read here
    std::vector<Engine::SpritePtr> starSprites;        // held for the scene; not read here
    // The deal of pieces: a seed makes it the same on every run (demos, tests, benchmarks);
    // none deals a new one each run.
    std::optional<std::uint32_t> pieceSeed;

    // Run-time state.
    // A dialog of the controller is open or about to open.
    bool isUIPanelOpen = false;
    // The multi-line celebration has played for the latest lock.
    bool effectPlayedThisTurn = false;
    // Levels whose level-complete dialog has been shown in this run; never cleared.
    std::map<std::int32_t, bool> levelNextPanelShown;
    // Run at the start of the next frame, oldest first.
    std::queue<std::function<void()>> mainThreadActions;
    // A rewarded advertisement is awaited; the game is not advanced.
    bool waitingForAd = false;
    bool adGranted = false;

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    // With the player's option (on by default), losing the focus during play opens the pause
    // menu.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The running game (null before the first frame), for the scene's tools and tests.
    Game* GetGame() const { return _game.get(); }
    // The player's statistics, loaded before the first frame.
    const StatsRecorder& Stats() const { return _stats; }
    // Stores the statistics; called wherever the game is saved.
    void SaveStatistics() { _stats.Save(); }

    // On-screen buttons. The moves do nothing before the game exists; the game carries them
    // out at its next update.
    void OnMoveLeftButtonTap() { SetNextAction(Model::PlayerAction::MoveLeft); }
    void OnMoveRightButtonTap() { SetNextAction(Model::PlayerAction::MoveRight); }
    void OnMoveDownButtonTap() { SetNextAction(Model::PlayerAction::MoveDown); }
    void OnRotateButtonTap() { SetNextAction(Model::PlayerAction::Rotate); }
    void OnPauseButtonTap();
    void GameOver() { ShowGameOverDialogSafe(); }

    // Game flow.
    void InitializeGame();
    void HandlePlayerSettings();
    // The player's key bindings and repeat timing, into the keyboard input; the turning and
    // gesture choices, into the board and this controller.
    void ApplyPlayerControls();
    // The player's effects volume for every sound source and music volume for the track.
    void ApplyVolumes();
    void CheckMultiLineEffect();
    void OnBlockRemoved(const std::shared_ptr<Model::Block>& block);
    void OnPieceFallen();

    // Game over and continuing ------------------------------------------------------------
    // A rewarded advertisement is awaited for this long (seconds of frames) at most: the ads
    // manager answers a close before the reward at once, but a service may never answer.
    static constexpr float RewardTimeoutSeconds = 15.0f;
    // The game-over, level-complete and play-offline dialogs take no choice for this long
    // after they appear: the presses of a player still playing (Space hammered for a hard
    // drop) would otherwise choose for them.
    static constexpr float ChoiceHoldSeconds = 0.3f;

    // The game could not place a new piece: a life goes; with lives left play goes on on an
    // emptied board, at the last one the game-over effect and dialog follow.
    void OnLifeLost();
    // The game-over dialog now, or once the application has the input focus again.
    void ShowGameOverDialogSafe();
    void ShowGameOverDialog();
    Engine::Routine WaitForFocusAndShow();
    // "extra-life": a rewarded advertisement, then one more life on an empty board.
    Engine::Routine ShowRewardedAndGiveLife();
    // Continues a game saved while an advertisement was awaited, only after one.
    void ShowAdBeforeContinue();
    // "play-offline": "yes" plays on (or back to the game-over dialog without lives), "no"
    // quits the application.
    void ShowNoInternetDialog();

    // Menus -------------------------------------------------------------------------------
    // The level-complete dialog, once per level number in a run.
    void OnLevelUp(std::int32_t newLevel);
    // Stars of the level-complete dialog for a total score: 1 below 500, 2 below 1000, else 3.
    static int StarsForScore(std::int32_t score);
    void ShowPauseView();
    // The CONTROLS screen, from the pause menu, which comes back when it closes.
    void ShowControlsView();
    // Runs onClose (when given) once the settings dialog has closed.
    void ShowSettingsView(std::function<void()> onClose);
    // The statistics screen, from the pause menu, back to it when closed.
    void ShowStatisticsView();
    // The background chooser, from an open menu.
    void OnBackgroundButtonTap();
    Engine::Routine OpenFondosViewDelayed();
    void ShowFondosView();
    Engine::Routine ReopenPauseDelayed();
    void LoadSelectedBackground();
    void TryEnsureBackgroundDoesNotBlockUI();

    // Saving.
    void SaveCurrentGame();
    void LoadLastGame();

private:
    // Counts a new game and has the saves name it.
    void BeginCountedGame();
    void SetNextAction(Model::PlayerAction action);
    // The board's touch gesture for the game, when the player has chosen gestures and play is
    // on (no dialog open, not paused).
    std::optional<Model::PlayerAction> GestureAction() const;
    // Cancels the current touch for the board's reader when the falling piece has changed.
    void EndGesturesOfLockedPiece();
    void SubscribeToGameEvents();
    // Empties the board and brings in a new piece.
    void ClearForFreshPiece();
    void RunMainThreadActions();
    // Play on in the same level after a level-up that shows no dialog.
    void ContinueAfterLevelUp();

    // Game over and continuing.
    // Asks for a rewarded advertisement; the wait for its answer lasts RewardTimeoutSeconds of
    // frames at most.
    RewardWait RequestRewardedAd();
    Engine::Routine PostAdFlowWait(RewardWait wait);
    // Ends the wait, with the game no longer held for it, and tells whether the reward came.
    bool FinishRewardWait(RewardWait& wait);
    void GrantContinue();
    // Unsets alertView when `dialog`, taken from it before a wait, has been destroyed since.
    void ForgetDestroyedDialog(const Engine::Ref<View::AlertView>& dialog);
    void OnPlayOfflineYes();
    // A rewarded request ended without the reward: offline, the play-offline question; online,
    // the game-over dialog again without lives (the player chooses anew), else play goes on.
    // A continue of a restored game shows the game-over dialog without lives offline too.
    void GoOnWithoutReward(bool gameOverWhenOfflineWithoutLives);
    // Play on with the lives left, on an empty board, as "yes" to playing offline does.
    void PlayOnWithoutReward();
    void StartNewGame();

    // Menus.
    // The pause menu, back from the screen that `choice` opened, with the keys' focus on it.
    void ShowPauseViewFrom(std::string_view choice);
    void OnNextLevelChosen();
    void OnRestartLevelChosen();
    void ResumeGame();
    // Puts picture `index` on screen and lets go of the others.
    void ShowBackground(std::size_t index);
    void ChooseBackground(std::size_t index);
    void CloseBackgroundChooser();
    static std::string BackgroundTextID(std::size_t index);

    // Declared before the game, whose events it follows, so that it outlives them.
    StatsRecorder _stats;
    // Start-up found a saved game and took it up again.
    bool _restoredSavedGame = false;
    std::unique_ptr<Model::Board> _board;
    std::unique_ptr<InputSystem::KeyboardInput> _keyboardInput;
    // The player's gestures switch, as last read from the settings.
    bool _gesturesEnabled = false;
    // The falling piece at the end of the last update, which the touch on the screen steers.
    std::weak_ptr<Model::Piece> _gesturePiece;
    // The music source's volume as the scene set it, taken before the player's first change.
    std::optional<float> _musicMixVolume;
    std::unique_ptr<Game> _game;
    // The game-over branch of OnLifeLost has run for the current game over.
    bool _gameOverShown = false;
    // Game over and continuing: a focus wait for the game-over dialog is running.
    Engine::RoutineHandle _focusWait;
    // Menus: the game stopped on a level-up without bringing in the next piece.
    bool _pieceHeldBack = false;
    Engine::ScopedConnection _settingsConnection;
    Engine::EventConnection _levelUpConnection;
};

} // namespace Stackfall
