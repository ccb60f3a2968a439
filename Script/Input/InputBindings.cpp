// InputBindings: default tables, validation and the swap.
#include "Script/Input/InputBindings.h"

#include "Script/Model/Settings.h"
#include "engine/input/KeyNames.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Stackfall::InputSystem {

using Engine::Key;

namespace {

// Keeps one key per action for each device, stored as key names in the settings. Read starts from
// the defaults, lays the valid stored names over them and falls back to the defaults if two
// actions share a key. Bind edits the table that Read returns and Store writes it back whole, so a
// swap saves both changed actions together. The tables are indexed by the action's number.
constexpr InputBindings::Table KeyboardDefaults = {Key::Left, Key::Right, Key::Down,
                                                   Key::Up,   Key::Space, Key::P};
constexpr InputBindings::Table GamepadDefaults = {Key::GamepadDpadLeft, Key::GamepadDpadRight,
                                                  Key::GamepadDpadDown, Key::GamepadA,
                                                  Key::GamepadB,        Key::GamepadStart};

// The order must follow the action numbers, and the words are part of the storage keys: changing
// one orphans the bindings saved under it.
constexpr std::array<std::string_view, InputBindings::ActionCount> ActionNames = {
    "left", "right", "down", "turn", "drop", "pause"};

bool InRange(Key key, Key first, Key last) {
    return key >= first && key <= last;
}

// The table is taken by value, so sorting it leaves the caller's order alone.
bool AllDifferent(InputBindings::Table table) {
    std::sort(table.begin(), table.end());
    return std::adjacent_find(table.begin(), table.end()) == table.end();
}

} // namespace

const InputBindings::Table& InputBindings::Defaults(Device device) {
    return device == Device::Gamepad ? GamepadDefaults : KeyboardDefaults;
}

// The range tests depend on the order of the Key enumerators.
bool InputBindings::CanBind(Device device, Key key) {
    if (device == Device::Gamepad)
        return InRange(key, Key::GamepadA, Key::GamepadDpadRight) && key != Key::GamepadBack;
    // F11 belongs to the window.
    return InRange(key, Key::Left, Key::RightControl) && key != Key::Escape && key != Key::F11;
}

std::string InputBindings::StorageKey(Device device, Action action) {
    std::string key = "Stackfall.settings.keys.";
    key += device == Device::Gamepad ? "gamepad." : "keyboard.";
    key += ActionNames[static_cast<std::size_t>(action)];
    return key;
}

InputBindings::Table InputBindings::Read(Device device) {
    Table table = Defaults(device);
    for (Action action : Actions) {
        const std::string stored = Model::Settings::Text(StorageKey(device, action));
        if (stored.empty())
            continue;
        const std::optional<Key> key = Engine::KeyNames::FromName(stored);
        if (key && CanBind(device, *key))
            table[static_cast<std::size_t>(action)] = *key;
    }
    // One clash drops the whole table: if only left is stored, as Space, it collides with the
    // default for drop and every action returns to its default.
    return AllDifferent(table) ? table : Defaults(device);
}

bool InputBindings::Bind(Device device, Action action, Key key) {
    if (!CanBind(device, key))
        return false;
    Table table = Read(device);
    const auto index = static_cast<std::size_t>(action);
    const auto holder = std::find(table.begin(), table.end(), key);
    // The previous holder receives this action's old key, so keys stay unique: giving Space to
    // left in the default table moves drop to Left.
    if (holder != table.end())
        *holder = table[index];
    table[index] = key;
    Store(device, table);
    return true;
}

void InputBindings::ResetToDefaults(Device device) {
    Store(device, Defaults(device));
}

void InputBindings::Store(Device device, const Table& table) {
    // The views in texts point into these strings, so the array must live until SetTextRange
    // returns.
    std::array<std::string, ActionCount> keys;
    std::array<std::pair<std::string_view, std::string_view>, ActionCount> texts;
    for (std::size_t i = 0; i < ActionCount; ++i) {
        keys[i] = StorageKey(device, Actions[i]);
        texts[i] = {keys[i], Engine::KeyNames::Name(table[i])};
    }
    Model::Settings::SetTextRange(texts);
}

} // namespace Stackfall::InputSystem
