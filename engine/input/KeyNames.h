// KeyNames: a stable text name for every key ("Left", "A", "F5", "GamepadDpadUp"), for storing
// a key in a text file and reading it back.
#pragma once

#include "engine/input/Input.h"

#include <optional>
#include <string_view>

namespace Engine {

class KeyNames {
public:
    KeyNames() = delete;

    // The key's name; empty for Key::None and Key::Count.
    static std::string_view Name(Key key);
    // Exact, case-sensitive match of a name; nothing for any other text.
    static std::optional<Key> FromName(std::string_view name);
};

} // namespace Engine
