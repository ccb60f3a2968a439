// Counts the player's statistics from the events of play into the "GameStats" record and the
// totals beside it, and stores them when asked: the controller asks at the moments it saves
// the game, so the statistics and the saved game always describe the same play.
//
// A game counts as played when it begins; a saved game restored at start-up is the same game
// going on and does not count again.
#pragma once

#include "Script/BestScores.h"
#include "Script/StatsData.h"
#include "Script/StatsTotals.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Stackfall {

class Game;

class StatsRecorder {
public:
    static constexpr std::int32_t BlocksPerPiece = 4;
    // Today's local date as yyyymmdd.
    using DateSource = std::function<std::int32_t()>;

    explicit StatsRecorder(DateSource today = LocalDate);

    static std::int32_t LocalDate();

    // Reads what is stored (a record that cannot be read starts from zero, with a log line).
    void Load();
    // Stores everything and flushes the preference store; nothing before Load, so an early
    // save cannot overwrite the stored statistics with zeros.
    void Save();

    // The events of play.
    void OnGameBegan();
    // A saved game taken up again with `score` points already counted. `game` is the number
    // the saved game names (0: none); a number the games played have not reached means that
    // the game began but its count was not stored, so it is counted now.
    void OnGameRestored(std::int32_t score, std::int32_t game = 0);
    // A piece locked and removed `rows` rows; `score` and `level` are the game's afterwards.
    void OnPieceLocked(std::int32_t rows, std::int32_t score, std::int32_t level);
    // Seconds in which the game ran.
    void OnPlayed(float seconds);
    // Enters the game in the best scores (again after a continue: it keeps one entry).
    void OnGameEnded(std::int32_t score, std::int32_t lines, std::int32_t level);

    // The same events read off a running game: a lock is noted when the game raises it and
    // counted once its rows are gone (after the game's update, or at the game's end).
    void Watch(Game& game);
    void AfterUpdate(const Game& game, float playedSeconds);
    void GameEnded(const Game& game);

    const Model::StatsData& Data() const;
    // The number of the game being played: the games-played count when it began.
    std::int32_t CurrentGame() const { return _currentGame; }
    const Model::StatsTotals& Totals() const { return _totals; }
    const Model::BestScores& Best() const { return _bestScores; }
    // The best games as they stand with the watched game in its place as if it ended now: the
    // table that agrees with the best score of the totals, which the running game raises as
    // it plays.
    Model::BestScores BestWithRunningGame() const;
    // The game that ended last scored more than any other game before it.
    bool LastEndWasNewBest() const { return _lastEndWasNewBest; }
    // One "name=value" per line: games, lines, best_score, best_level, pieces, seconds,
    // clears_2, clears_3 and clears_4.
    std::string Report() const;

private:
    void CountLockOf(const Game& game);
    void CountScore(std::int32_t score);
    void KeepBest(std::int32_t score, std::int32_t level);

    DateSource _today;
    Model::StatsTotals _totals;
    Model::BestScores _bestScores;
    // The current game's number: the games-played count when it began.
    std::int32_t _currentGame = 0;
    bool _lastEndWasNewBest = false;
    bool _loaded = false;
    // Points of the current game already added to the total score.
    std::int32_t _scoreCounted = 0;
    // Played time below a whole second, carried to the next frame.
    double _secondsFraction = 0;
    bool _lockPending = false;
    std::int32_t _linesAtLock = 0;
    const Game* _watched = nullptr;
};

} // namespace Stackfall
