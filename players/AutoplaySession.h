// A game played headless at 60 simulated frames per second, by the built-in player or with
// actions given frame by frame. With no lives yet, a board that tops out starts a new game,
// and a completed level goes straight on to the next.
#pragma once

#include "Script/Game.h"
#include "Script/Input/KeyboardInput.h"
#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/Board.h"
#include "players/AutoPlayer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Stackfall {

class AutoplaySession {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr int BoardColumns = 10;
    static constexpr int BoardRows = 20;

    // Without a seed the deal varies from run to run.
    explicit AutoplaySession(std::optional<std::uint32_t> seed);
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // One frame; the built-in player acts when `autoplay` is true.
    void RunFrame(bool autoplay = true);
    // One frame with the given action (or none) handed to the game.
    void RunFrameWith(std::optional<Model::PlayerAction> action);
    // What the built-in player would do in the coming frame.
    std::optional<Model::PlayerAction> ChooseAction() { return _player.NextAction(_board); }

    // "score=<n> lines=<n> level=<n> games=<n> frames=<n>" of the game in progress.
    std::string Summary() const;

    Game& GetGame() { return _game; }
    Model::Board& GetBoard() { return _board; }
    int GamesStarted() const { return _gamesStarted; }
    long long Frames() const { return _frames; }

private:
    Model::Board _board;
    InputSystem::KeyboardInput _keyboard;
    Game _game;
    AutoPlayer _player;
    bool _levelCompleted = false;
    bool _toppedOut = false;
    int _gamesStarted = 1;
    long long _frames = 0;
};

} // namespace Stackfall
