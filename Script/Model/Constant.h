// Shared constants of the model: the player's actions, how the score is displayed and the
// keyboard's repeat timing.
#pragma once

#include <cstdint>

namespace Stackfall::Model {

// "No action" is an empty std::optional<PlayerAction>, never a member.
enum class PlayerAction : std::int32_t {
    MoveLeft = 0,
    MoveRight = 1,
    MoveDown = 2,
    Rotate = 3,
    Fall = 4
};

// The score is shown as a decimal number padded on the left to Length characters.
struct ScoreFormat {
    static constexpr int Length = 9;
    static constexpr char PadCharacter = '0';
};

// Timing of a held movement key (not to be confused with Engine::Input, the key polling).
struct Input {
    Input() = delete;
    // Seconds from a movement key's press to its first repeat.
    static constexpr float KeyRepeatDelay = 0.18f;
    // Seconds between later repeats.
    static constexpr float KeyRepeatInterval = 0.07f;
};

} // namespace Stackfall::Model
