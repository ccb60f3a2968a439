// The saved-game record: score, cleared lines, lives and the phase the game was in.
#pragma once

#include <cstdint>

// Stored as its number, never as its name.
enum class GamePhase : std::int32_t { Playing = 0, GameOver = 1, WatchingAd = 2, Paused = 3 };

struct GameState {
    std::int32_t score = 0;
    std::int32_t levelLines = 0;
    std::int32_t lives = 0;
    // Always written as 0; kept so that the file's shape stays the same.
    std::int32_t linesAtLastLevelComplete = 0;
    GamePhase phase = GamePhase::Playing;

    GameState() = default;
    GameState(std::int32_t score, std::int32_t levelLines, std::int32_t lives,
              std::int32_t linesAtLastLevelComplete, GamePhase phase)
        : score(score), levelLines(levelLines), lives(lives),
          linesAtLastLevelComplete(linesAtLastLevelComplete), phase(phase) {}

    bool operator==(const GameState&) const = default;
};
