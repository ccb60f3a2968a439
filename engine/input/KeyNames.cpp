// KeyNames: one name per key, in the order of Key.
#include "engine/input/KeyNames.h"

#include <array>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

// Indexed by the numeric value of Key. A list that is too short still compiles, since the array
// fills its tail with empty views, which is why the check below looks at the last slot.
constexpr std::array<std::string_view, KeyCount> Names = {
    "",
    "Left",
    "Right",
    "Up",
    "Down",
    "Space",
    "Return",
    "Escape",
    "Tab",
    "Backspace",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "LeftAlt",
    "RightAlt",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "GamepadA",
    "GamepadB",
    "GamepadX",
    "GamepadY",
    "GamepadBack",
    "GamepadStart",
    "GamepadLeftShoulder",
    "GamepadRightShoulder",
    "GamepadDpadUp",
    "GamepadDpadDown",
    "GamepadDpadLeft",
    "GamepadDpadRight",
};
// A key added to Key without its name here would shift every later name.
static_assert(Names[KeyCount - 1] == "GamepadDpadRight");

} // namespace

// A value past the table gives an empty view. The names are string literals, so a returned view
// stays valid for the whole run.
std::string_view KeyNames::Name(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < KeyCount ? Names[i] : std::string_view{};
}

// Scans from index 1 and refuses empty text, so the empty name that Name gives for Key::None does
// not read back as a key.
std::optional<Key> KeyNames::FromName(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    for (std::size_t i = 1; i < KeyCount; ++i)
        if (Names[i] == name)
            return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace Engine
