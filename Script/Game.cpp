// Game: the frame step, player actions, gravity, locking and levels.
#include "Script/Game.h"

#include <cmath>

namespace Stackfall {

using Model::PlayerAction;

Game::Game(Model::Board& board, InputSystem::IPlayerInput& input, Model::IBoardView* boardView)
    : _board(&board), _input(&input), _boardView(boardView) {}

void Game::Start(bool resetScoreLevel) {
    _elapsedTime = 0.0f;
    _isPlaying = true;
    if (resetScoreLevel || !Score || !Level) {
        Score.emplace();
        Level.emplace();
        _lastLevelShown = 1;
    }
    _board->RemoveAllBlocks();
    AddPiece();
}

void Game::Resume() {
    _isPlaying = true;
    if (Level)
        _lastLevelShown = Level->Number();
}

void Game::AddPiece() {
    _board->AddPiece();
    if (_board->Piece)
        _board->Piece->JustFinishedStackfall = false;
    if (_board->HasBoardCollisions() || _board->HasBlockCollisions()) {
        _isPlaying = false; // before the callback, whose resume or restart decides the state
        if (LifeLostCallback)
            LifeLostCallback();
    }
}

void Game::RestartCurrentPiece() {
    if (!_board->Piece)
        return;
    _board->RemoveAllBlocks();
    AddPiece();
}

void Game::ResetBoard() {
    _board->RemoveAllBlocks();
    RestartCurrentPiece();
}

void Game::StartNextLevel() {
    _board->RemoveAllBlocks();
    _lastLevelShown = Level ? Level->Number() : 1;
    Start(false);
}

void Game::RestartCurrentLevel() {
    _board->RemoveAllBlocks();
    Start(false);
}

void Game::Update(float deltaTime, bool isFastDrop) {
    // Score and Level exist once Start has run; a Resume before it has nothing to play.
    if (!_isPlaying || !Score || !Level)
        return;
    if (!_board->Piece)
        AddPiece();
    // A spawn that did not fit has stopped the game; unless its callback resumed play, this
    // frame must not go on to move or lock the overlapping piece (a second lost life).
    if (!_isPlaying)
        return;
    _input->Update();
    if (const auto action = _input->GetPlayerAction()) {
        HandlePlayerAction(*action, false);
        _nextAction.reset(); // a pending action is dropped
        return;
    }
    if (const auto pending = _nextAction) {
        HandlePlayerAction(*pending, false);
        _nextAction.reset();
        return;
    }
    HandleAutomaticPieceStackfall(deltaTime, isFastDrop);
}

void Game::HandlePlayerAction(PlayerAction action, bool /*isFastDrop*/) {
    if (!_board->Piece || !Score || !Level)
        return;
    switch (action) {
    case PlayerAction::MoveLeft:
        if (_board->MovePiece(0, -1))
            PieceMovedEvent.Raise();
        break;
    case PlayerAction::MoveRight:
        if (_board->MovePiece(0, 1))
            PieceMovedEvent.Raise();
        break;
    case PlayerAction::MoveDown:
        _elapsedTime = 0.0f;
        MoveDown();
        break;
    case PlayerAction::Rotate:
        if (_board->RotatePiece())
            PieceRotatedEvent.Raise();
        break;
    case PlayerAction::Fall:
        Drop();
        break;
    }
}

void Game::MoveDown() {
    if (_board->MovePiece(-1, 0)) {
        Score->PieceMovedDown();
        PieceMovedEvent.Raise();
    } else {
        LockAfterFailedStep();
    }
}

void Game::Drop() {
    const std::int32_t rows = _board->FallPiece();
    Score->PieceFinishedStackfall(rows);
    _elapsedTime = 0.0f;
    _board->Piece->JustFinishedStackfall = true;
    PieceFinishedStackfall();
}

void Game::LockAfterFailedStep() {
    _board->Piece->JustFinishedStackfall = true;
    PieceFinishedStackfall();
}

void Game::HandleAutomaticPieceStackfall(float deltaTime, bool isFastDrop) {
    if (!_board->Piece || !Score || !Level)
        return;
    // A NaN or negative delta would stop gravity for good; such a frame counts as no time.
    if (std::isfinite(deltaTime) && deltaTime > 0.0f)
        _elapsedTime += deltaTime;
    if (isFastDrop) {
        if (_board->MovePiece(-1, 0)) {
            Score->PieceMovedDown();
            PieceMovedEvent.Raise();
            _elapsedTime = 0.0f;
        } else {
            LockAfterFailedStep();
        }
        return;
    }
    // A long frame makes up for the steps it missed; the remainder carries over.
    while (_elapsedTime >= Level->FallDelay()) {
        if (!_board->MovePiece(-1, 0)) {
            LockAfterFailedStep();
            _elapsedTime = 0.0f;
            return;
        }
        Score->PieceMovedDown();
        PieceMovedEvent.Raise();
        _elapsedTime -= Level->FallDelay();
    }
}

void Game::PieceFinishedStackfall() {
    PieceFinishedStackfallEvent.Raise();
    if (_board->Piece && _board->Piece->JustFinishedStackfall) {
        if (_boardView)
            _boardView->SpawnDustEffect();
        _board->Piece->JustFinishedStackfall = false;
    }
    const std::int32_t rows = _board->RemoveFullRows();
    Score->RowsCleared(rows);
    Level->RowsCleared(rows);
    if (rows > 0 && Level->Lines / Model::Level::LINEAS_POR_NIVEL >= _lastLevelShown) {
        _isPlaying = false;
        _lastLevelShown = Level->Lines / Model::Level::LINEAS_POR_NIVEL + 1;
        LevelUpEvent.Raise(_lastLevelShown);
        return;
    }
    AddPiece();
}

} // namespace Stackfall
