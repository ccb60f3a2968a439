// FocusNavigator: reading menu keys and choosing the next focused control.
#include "engine/ui/FocusNavigator.h"

#include "engine/input/Input.h"

#include <cmath>
#include <limits>

namespace Engine::Ui {
namespace {

// Reads the keys that went down into one menu command and picks the control a direction leads to.
// Move turns the direction into a unit vector, scores the centres by geometry and, when nothing
// lies that way, steps through the indices instead. No focus is stored here: the caller passes the
// centres and current index and gets the new index back. The table below must hold each key that
// CommandOfKeys tests, or ReadCommand would leave that key unconsumed.
constexpr Key MenuKeys[] = {Key::Left,   Key::Right,  Key::Up,       Key::Down,    Key::Space,
                            Key::Return, Key::Escape, Key::GamepadA, Key::GamepadB};

// A control more than this many times further to the side than ahead is not "in" a direction.
constexpr float MaxSidewaysRatio = 2.0f;
// Distance with the sideways part stretched, so that a neighbour in the same row or column
// beats one as near but off to the side, and a near diagonal neighbour still beats a control
// far straight ahead.
constexpr float SidewaysWeight = 2.0f;

FocusCommand CommandOfKeys() {
    using Engine::Input;
    // The first test that matches wins, so Left and Up down together give Left.
    if (Input::KeyDown(Key::GamepadB) || Input::KeyDown(Key::Escape))
        return FocusCommand::Back;
    if (Input::KeyDown(Key::GamepadA) || Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space))
        return FocusCommand::Confirm;
    if (Input::KeyDown(Key::Left))
        return FocusCommand::Left;
    if (Input::KeyDown(Key::Right))
        return FocusCommand::Right;
    if (Input::KeyDown(Key::Up))
        return FocusCommand::Up;
    if (Input::KeyDown(Key::Down))
        return FocusCommand::Down;
    return FocusCommand::None;
}

std::optional<Vector2> DirectionOf(FocusCommand command) {
    switch (command) {
    case FocusCommand::Left:
        return Vector2{-1, 0};
    case FocusCommand::Right:
        return Vector2{1, 0};
    case FocusCommand::Up:
        return Vector2{0, 1};
    case FocusCommand::Down:
        return Vector2{0, -1};
    default:
        return std::nullopt;
    }
}

std::optional<std::size_t> NearestAhead(std::span<const Vector2> centres, std::size_t current,
                                        Vector2 direction) {
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (i == current)
            continue;
        const Vector2 delta = centres[i] - centres[current];
        const float ahead = delta.x * direction.x + delta.y * direction.y;
        // The size of the cross product: for direction (1, 0) and delta (3, 1), ahead is 3 and
        // sideways is 1.
        const float sideways = std::abs(delta.x * direction.y - delta.y * direction.x);
        // Also drops a control with the very same centre, whose ahead is 0.
        if (ahead <= 0.0f || sideways > ahead * MaxSidewaysRatio)
            continue;
        // Squares suffice for comparing, so no root is taken. Delta (3, 1) scores 9 + 4 = 13 and
        // beats one straight ahead at 4, which scores 16.
        const float score =
            ahead * ahead + (sideways * SidewaysWeight) * (sideways * SidewaysWeight);
        // On a tie the lower index stays.
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

} // namespace

FocusCommand FocusNavigator::ReadCommand(bool consume) {
    const FocusCommand command = CommandOfKeys();
    // The command is settled by now, so consuming cannot change it.
    if (consume)
        for (Key key : MenuKeys)
            if (Input::KeyDown(key))
                Input::ConsumeKey(key);
    return command;
}

void FocusNavigator::ConsumeEveryKey() {
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (key != Key::F11 && Input::KeyDown(key))
            Input::ConsumeKey(key);
    }
}

std::optional<std::size_t> FocusNavigator::Move(std::span<const Vector2> centres,
                                                std::optional<std::size_t> current,
                                                FocusCommand direction) {
    if (centres.empty())
        return std::nullopt;
    // An index left over from a longer list counts as no focus, whatever the command is.
    if (!current || *current >= centres.size())
        return 0;
    const auto vector = DirectionOf(direction);
    if (!vector)
        return current;
    if (auto ahead = NearestAhead(centres, *current, *vector))
        return ahead;
    const bool backwards = direction == FocusCommand::Left || direction == FocusCommand::Up;
    const std::size_t n = centres.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n = 3,
    // index 0 goes back to (0 + 3 - 1) % 3 = 2.
    return backwards ? (*current + n - 1) % n : (*current + 1) % n;
}

} // namespace Engine::Ui
