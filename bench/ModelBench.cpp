// The game model's hot paths: one frame of steady play, the reads the board view makes every
// frame, and the board operations behind them. The goal: one model frame (update plus the
// view's hash and shadow reads) within 1 microsecond median.
//
// Steady play replays a recorded game of the built-in player (seeded), so the frames hold the
// real mix of moves, turns, drops, locks, row clears and spawns without the player's own
// planning in the measurement.
#include "Script/Game.h"
#include "Script/Input/KeyboardInput.h"
#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/Board.h"
#include "players/AutoplaySession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Stackfall;
using Model::PlayerAction;
using Model::Position;

constexpr std::uint32_t Seed = 7;
constexpr int RecordedFrames = 20000;
constexpr float FrameSeconds = 1.0f / 60.0f;

const std::vector<std::optional<PlayerAction>>& RecordedActions() {
    static const auto actions = [] {
        std::vector<std::optional<PlayerAction>> recorded;
        AutoplaySession session(Seed);
        for (int frame = 0; frame < RecordedFrames; ++frame) {
            recorded.push_back(session.ChooseAction());
            session.RunFrameWith(recorded.back());
        }
        return recorded;
    }();
    return actions;
}

// The recorded game again, on the same deal, continued the way the session continues it.
class Replay {
public:
    Replay()
        : _board(10, 20, std::make_shared<Model::BalancedRandomPieceProvider>(Seed)),
          _game(_board, _keyboard) {
        _game.LevelUpEvent.Add([this](int) { _levelCompleted = true; });
        _game.LifeLostCallback = [this] { _toppedOut = true; };
        _game.Start(true);
    }

    bool Done() const { return _frame == RecordedActions().size(); }

    void Update() {
        if (const auto& action = RecordedActions()[_frame++])
            _game.SetNextAction(*action);
        _game.Update(FrameSeconds);
        if (_toppedOut) {
            _toppedOut = _levelCompleted = false;
            _game.Start(true);
        } else if (_levelCompleted) {
            _levelCompleted = false;
            _game.StartNextLevel();
        }
    }

    Model::Board& Board() { return _board; }

private:
    Model::Board _board;
    InputSystem::KeyboardInput _keyboard;
    Game _game;
    bool _levelCompleted = false;
    bool _toppedOut = false;
    std::size_t _frame = 0;
};

template <typename Frame> void RunReplay(benchmark::State& state, Frame frame) {
    RecordedActions();
    auto replay = std::make_unique<Replay>();
    for (auto _ : state) {
        if (replay->Done()) {
            state.PauseTiming();
            replay = std::make_unique<Replay>();
            state.ResumeTiming();
        }
        frame(*replay);
    }
}

void BM_GameUpdateSteadyPlay(benchmark::State& state) {
    RunReplay(state, [](Replay& replay) { replay.Update(); });
}
BENCHMARK(BM_GameUpdateSteadyPlay);

// Update plus what the board view reads every frame. Besides the mean, reports the median and
// the 99th percentile of single frames over one pass of the recording (each frame timed on its
// own, clock reads included).
void BM_ModelFrame(benchmark::State& state) {
    const auto frame = [](Replay& replay) {
        replay.Update();
        benchmark::DoNotOptimize(replay.Board().GetHashCode());
        benchmark::DoNotOptimize(replay.Board().GetPieceShadow());
    };
    RunReplay(state, frame);

    Replay replay;
    std::vector<double> nanoseconds;
    nanoseconds.reserve(RecordedFrames);
    while (!replay.Done()) {
        const auto start = std::chrono::steady_clock::now();
        frame(replay);
        nanoseconds.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    state.counters["median_ns"] = nanoseconds[nanoseconds.size() / 2];
    state.counters["p99_ns"] = nanoseconds[nanoseconds.size() * 99 / 100];
}
BENCHMARK(BM_ModelFrame);

// A settled stack of `rows` rows, each with one gap, under a piece of `type` at its spawn.
std::unique_ptr<Model::Board> BoardWithStack(int rows, PieceType type) {
    auto provider = std::make_shared<Model::BalancedRandomPieceProvider>(Seed);
    provider->ForceNextPiece(type);
    auto board = std::make_unique<Model::Board>(10, 20, provider);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 10; ++column)
            if (column != (row * 3) % 10)
                board->AddBlock(
                    std::make_shared<Model::Block>(Position(row, column), PieceType::T));
    board->AddPiece();
    return board;
}

void BM_GetPieceShadow(benchmark::State& state) {
    const auto board = BoardWithStack(static_cast<int>(state.range(0)), PieceType::T);
    for (auto _ : state)
        benchmark::DoNotOptimize(board->GetPieceShadow());
    state.SetLabel(std::to_string(board->Blocks().size()) + " blocks");
}
BENCHMARK(BM_GetPieceShadow)->Arg(0)->Arg(8)->Arg(16);

// An upright I against the left wall over an 8-row stack: the turn collides, and the shifts
// -1, -2 and +1 fail before +2 fits. Each iteration puts the I back upright.
void BM_RotatePieceWithKick(benchmark::State& state) {
    const auto board = BoardWithStack(8, PieceType::I);
    const std::vector<Position> upright = {{14, 1}, {13, 1}, {12, 1}, {11, 1}};
    auto& blocks = board->Piece->blocks;
    for (auto _ : state) {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            blocks[i]->MoveTo(upright[i]);
        benchmark::DoNotOptimize(board->RotatePiece());
    }
    if (board->Piece->blocks[0]->Position != Position(14, 3))
        state.SkipWithError("the turn did not take the +2 shift");
}
BENCHMARK(BM_RotatePieceWithKick);

// Four full rows at the bottom under a 4-row partial stack. Only RemoveFullRows is timed
// (manually, so building and freeing the board stay out of the figure).
void BM_RemoveFullRowsOfFour(benchmark::State& state) {
    for (auto _ : state) {
        Model::Board board(10, 20);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 10; ++column)
                if (row < 4 || column % 3 != 0)
                    board.AddBlock(
                        std::make_shared<Model::Block>(Position(row, column), PieceType::L));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board.RemoveFullRows());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (board.LinesRemovedThisTurn != 4)
            state.SkipWithError("expected four rows");
    }
}
BENCHMARK(BM_RemoveFullRowsOfFour)->UseManualTime();

void BM_GetHashCodeFullBoard(benchmark::State& state) {
    Model::Board board(10, 20);
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 10; ++column)
            board.AddBlock(std::make_shared<Model::Block>(Position(row, column),
                                                          static_cast<PieceType>(column % 7)));
    for (auto _ : state)
        benchmark::DoNotOptimize(board.GetHashCode());
    state.SetLabel("200 blocks");
}
BENCHMARK(BM_GetHashCodeFullBoard);

} // namespace
