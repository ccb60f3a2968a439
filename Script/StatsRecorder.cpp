// StatsRecorder: what each event of play counts, and storing it.
#include "Script/StatsRecorder.h"

#include "Script/Game.h"
#include "Script/Shared/IntExtension.h"
#include "Script/StatsManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace Stackfall {

using Model::StatsManager;
using Shared::IntExtension::SaturatingAdd;

namespace {

// Changes memory only, unlike the Add methods of StatsManager, which save on each call. Counts
// made here reach the store with the next Save.
void Increment(std::int32_t& counter, std::int32_t amount = 1) {
    counter = SaturatingAdd(counter, amount);
}

} // namespace

StatsRecorder::StatsRecorder(DateSource today) : _today(std::move(today)) {}

std::int32_t StatsRecorder::LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion gives 0, the same value the callers use when no date source is set.
    if (!localtime_r(&now, &local))
        return 0;
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 arrives as 124, 2 and 5 and
    // becomes 20240305.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void StatsRecorder::Load() {
    std::string error;
    // A failed load leaves the previous record in Data, so it is cleared here to make the start
    // from zero true.
    if (!StatsManager::Load(&error)) {
        Engine::Log::Error("❌ Statistics not read, starting from zero: {0}", error);
        StatsManager::Data = {};
    }
    _totals = Model::StatsTotals::Load();
    _bestScores = Model::BestScores::Load();
    // A game restored next is the last one that began.
    _currentGame = StatsManager::Data.totalGamesPlayed;
    _loaded = true;
}

void StatsRecorder::Save() {
    if (!_loaded)
        return;
    _totals.Store();
    _bestScores.Store();
    // Flushes the whole store, the totals with it.
    StatsManager::Save();
}

const Model::StatsData& StatsRecorder::Data() const {
    return StatsManager::Data;
}

void StatsRecorder::OnGameBegan() {
    Increment(StatsManager::Data.totalGamesPlayed);
    // The number is taken after the increment: with 7 games played before, this one is game 8.
    // Clearing the pending lock keeps a lock of the previous game from being counted in this one.
    _currentGame = StatsManager::Data.totalGamesPlayed;
    _scoreCounted = 0;
    _lockPending = false;
}

void StatsRecorder::OnGameRestored(std::int32_t score, std::int32_t game) {
    // With 0 the number set by Load stays in force. Otherwise the games played are only ever
    // raised to the saved number, never lowered.
    if (game > 0) {
        auto& played = StatsManager::Data.totalGamesPlayed;
        if (played < game) {
            Engine::Log::Info("ℹ The saved game is game {0}, which the statistics had not "
                              "counted yet ({1} games): it is counted now",
                              game, played);
            played = game;
        }
        _currentGame = game;
    }
    // These points are already in the total: restored at 500, a later score of 620 adds only 120.
    _scoreCounted = score;
    _lockPending = false;
}

void StatsRecorder::OnPieceLocked(std::int32_t rows, std::int32_t score, std::int32_t level) {
    Increment(_totals.piecesPlaced);
    Increment(StatsManager::Data.totalBlocksPlaced, BlocksPerPiece);
    rows = std::max(rows, 0);
    Increment(_totals.totalLines, rows);
    // The day is checked before the rows are added, so the first lock of a new day starts from
    // zero and its rows count for that day. Any difference resets the counter, also a date that
    // moved back.
    if (const std::int32_t today = _today ? _today() : 0; today != _totals.linesDay) {
        StatsManager::Data.linesToday = 0;
        _totals.linesDay = today;
    }
    Increment(StatsManager::Data.linesToday, rows);
    // A single row raises only the line counters; four or more share the last counter.
    if (rows == 2)
        Increment(_totals.clears2);
    else if (rows == 3)
        Increment(_totals.clears3);
    else if (rows >= 4)
        Increment(_totals.clears4);
    CountScore(score);
    KeepBest(score, level);
}

void StatsRecorder::OnPlayed(float seconds) {
    // A NaN or infinite value would stay in the carried fraction and spoil every later sum.
    if (!std::isfinite(seconds) || seconds <= 0)
        return;
    // Single frames are far shorter than a second, so the fraction is carried: 0.6 and then 0.7
    // make 1.3, which counts 1 second and keeps 0.3.
    _secondsFraction += seconds;
    const double whole = std::floor(_secondsFraction);
    _secondsFraction -= whole;
    Increment(_totals.secondsPlayed, static_cast<std::int32_t>(whole));
}

void StatsRecorder::OnGameEnded(std::int32_t score, std::int32_t lines, std::int32_t level) {
    CountScore(score);
    KeepBest(score, level);
    // Compared before the game is recorded, and without its own number, so an entry it made before
    // a continue does not stand in its way. An equal score is not a new best, nor is zero.
    _lastEndWasNewBest = score > 0 && score > _bestScores.BestExcept(_currentGame);
    _bestScores.Record({score, lines, level, _today ? _today() : 0, _currentGame});
}

void StatsRecorder::CountScore(std::int32_t score) {
    // A score can only grow within a game; what it gained since the last count is new.
    if (score > _scoreCounted)
        Increment(StatsManager::Data.totalScore, score - _scoreCounted);
    // Set even when the score did not grow, so later gains are measured from the latest value: 300
    // then 450 adds 150.
    _scoreCounted = score;
}

void StatsRecorder::KeepBest(std::int32_t score, std::int32_t level) {
    _totals.bestScore = std::max(_totals.bestScore, score);
    _totals.bestLevel = std::max(_totals.bestLevel, level);
}

// The handler keeps `this` and a reference to the game, so the recorder must stay at its address,
// and both must live for as long as the event can be raised.
void StatsRecorder::Watch(Game& game) {
    _watched = &game;
    game.PieceFinishedStackfallEvent.Add([this, &game] {
        // Raised before the rows go: remember the lines, count the lock once they are gone.
        CountLockOf(game);
        // An earlier lock still pending has to be counted before this point, because its row count
        // depends on the _linesAtLock value that is replaced next.
        _lockPending = true;
        _linesAtLock = game.Level ? game.Level->Lines : 0;
    });
}

Model::BestScores StatsRecorder::BestWithRunningGame() const {
    // Works on a copy, so asking for the table in the middle of a game leaves the stored best
    // scores untouched.
    Model::BestScores best = _bestScores;
    if (const Game* game = _watched)
        best.Record({game->Score ? game->Score->Value : 0, game->Level ? game->Level->Lines : 0,
                     game->Level ? game->Level->Number() : 1, _today ? _today() : 0, _currentGame});
    return best;
}

void StatsRecorder::CountLockOf(const Game& game) {
    // Reading and clearing the flag in one step means a lock is counted once, whichever caller
    // gets here first.
    if (!std::exchange(_lockPending, false))
        return;
    const std::int32_t lines = game.Level ? game.Level->Lines : 0;
    // The rows removed are the growth of the line count since the lock: 12 then and 14 now makes
    // 2.
    OnPieceLocked(lines - _linesAtLock, game.Score ? game.Score->Value : 0,
                  game.Level ? game.Level->Number() : 1);
}

void StatsRecorder::AfterUpdate(const Game& game, float playedSeconds) {
    OnPlayed(playedSeconds);
    CountLockOf(game);
    // Points come between locks too (a piece pushed down).
    const std::int32_t score = game.Score ? game.Score->Value : 0;
    // When a lock was just counted this adds nothing, since CountScore only takes the gain since
    // its last call.
    CountScore(score);
    KeepBest(score, game.Level ? game.Level->Number() : 1);
}

void StatsRecorder::GameEnded(const Game& game) {
    // The last lock may still be pending when the game ends; it is counted first so that its piece
    // and rows are in the totals.
    CountLockOf(game);
    OnGameEnded(game.Score ? game.Score->Value : 0, game.Level ? game.Level->Lines : 0,
                game.Level ? game.Level->Number() : 1);
}

std::string StatsRecorder::Report() const {
    const auto& data = StatsManager::Data;
    return fmt::format("games={0}\nlines={1}\nbest_score={2}\nbest_level={3}\npieces={4}\n"
                       "seconds={5}\nclears_2={6}\nclears_3={7}\nclears_4={8}\n",
                       data.totalGamesPlayed, _totals.totalLines, _totals.bestScore,
                       _totals.bestLevel, _totals.piecesPlaced, _totals.secondsPlayed,
                       _totals.clears2, _totals.clears3, _totals.clears4);
}

} // namespace Stackfall
