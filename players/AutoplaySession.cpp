// AutoplaySession: the frame step of a headless game and what follows a level-up or a top-out.
#include "players/AutoplaySession.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

namespace Stackfall {
namespace {

std::shared_ptr<Model::BalancedRandomPieceProvider>
MakeProvider(std::optional<std::uint32_t> seed) {
    return seed ? std::make_shared<Model::BalancedRandomPieceProvider>(*seed)
                : std::make_shared<Model::BalancedRandomPieceProvider>();
}

} // namespace

AutoplaySession::AutoplaySession(std::optional<std::uint32_t> seed)
    : _board(BoardColumns, BoardRows, MakeProvider(seed)), _game(_board, _keyboard) {
    // Only note what happened; the game is continued after its update has returned.
    _game.LevelUpEvent.Add([this](int) { _levelCompleted = true; });
    _game.LifeLostCallback = [this] { _toppedOut = true; };
    _game.Start(true);
}

void AutoplaySession::RunFrame(bool autoplay) {
    RunFrameWith(autoplay ? ChooseAction() : std::nullopt);
}

void AutoplaySession::RunFrameWith(std::optional<Model::PlayerAction> action) {
    Engine::Time::Advance(FrameSeconds);
    Engine::Input::BeginFrame();
    if (action)
        _game.SetNextAction(*action);
    _game.Update(Engine::Time::DeltaTime());
    ++_frames;
    if (_toppedOut) {
        _toppedOut = false;
        _levelCompleted = false;
        ++_gamesStarted;
        _game.Start(true);
    } else if (_levelCompleted) {
        _levelCompleted = false;
        _game.StartNextLevel();
    }
}

std::string AutoplaySession::Summary() const {
    return fmt::format("score={0} lines={1} level={2} games={3} frames={4}", _game.Score->Value,
                       _game.Level->Lines, _game.Level->Number(), _gamesStarted, _frames);
}

} // namespace Stackfall
