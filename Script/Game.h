// One game on a board: gravity by the frame's elapsed time, at most one player action per
// frame, locking, row clearing, score, lines and levels. It stops itself on a level-up and
// when a new piece does not fit, and reports both (an event and a callback); the controller
// decides what follows.
#pragma once

#include "Script/Input/IPlayerInput.h"
#include "Script/Model/Board.h"
#include "Script/Model/Constant.h"
#include "Script/Model/IBoardView.h"
#include "Script/Model/Level.h"
#include "Script/Model/Score.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Stackfall {

class Game {
public:
    using GameEventHandler = std::function<void()>;

    // Subscribers may register; no operation raises it (the end of a game is reported through
    // LifeLostCallback).
    Engine::Event<> FinishedEvent;
    // After each successful one-step move: left, right or one row down (not for Fall).
    Engine::Event<> PieceMovedEvent;
    Engine::Event<> PieceRotatedEvent;
    // First thing on every lock, before rows are removed.
    Engine::Event<> PieceFinishedStackfallEvent;
    // A lock completed a level (argument: the new level number); the game has stopped itself.
    Engine::Event<std::int32_t> LevelUpEvent;

    // Absent until the first Start; replaced by Start(true).
    std::optional<Model::Score> Score;
    std::optional<Model::Level> Level;

    // A new piece did not fit; the game has stopped itself before the call.
    std::function<void()> LifeLostCallback;

    // The board and the input must outlive the game; the board view is optional.
    Game(Model::Board& board, InputSystem::IPlayerInput& input,
         Model::IBoardView* boardView = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Model::Board& Board() const { return *_board; }
    void SetBoard(Model::Board& board) { _board = &board; }
    bool IsPaused() const { return !_isPlaying; }

    void Start(bool resetScoreLevel = true);
    void Pause() { _isPlaying = false; }
    void Resume();
    // Stored for the next update, replacing any pending action, playing or not.
    void SetNextAction(Model::PlayerAction action) { _nextAction = action; }
    void AddPiece();
    void RestartCurrentPiece();
    void ResetBoard();
    void StartNextLevel();
    void RestartCurrentLevel();

    void Update(float deltaTime, bool isFastDrop = false);
    // isFastDrop has no effect here.
    void HandlePlayerAction(Model::PlayerAction action, bool isFastDrop);
    void HandleAutomaticPieceStackfall(float deltaTime, bool isFastDrop);
    void PieceFinishedStackfall();
    void ResetElapsedTime() { _elapsedTime = 0.0f; }

private:
    void MoveDown();
    void Drop();
    void LockAfterFailedStep();
    void HandleGravityStep();

    Model::Board* _board;
    InputSystem::IPlayerInput* _input;
    Model::IBoardView* _boardView;
    std::optional<Model::PlayerAction> _nextAction;
    float _elapsedTime = 0.0f;
    bool _isPlaying = false;
    std::int32_t _lastLevelShown = 1;
};

} // namespace Stackfall
