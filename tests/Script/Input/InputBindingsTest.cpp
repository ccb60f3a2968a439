// Key bindings over the settings: defaults, stored names, swaps and the reset, on both devices.
#include "Script/Input/InputBindings.h"
#include "Script/Model/Settings.h"
#include "engine/input/KeyNames.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Engine::Key;
using Engine::Storage::Preferences;
using Stackfall::InputSystem::InputBindings;
using Stackfall::Model::Settings;
using Action = InputBindings::Action;
using Device = InputBindings::Device;

namespace {

constexpr Device Keyboard = Device::Keyboard;
constexpr Device Gamepad = Device::Gamepad;

// One name to be put in the preferences before a case runs.
struct Stored {
    Device device;
    Action action;
    const char* name;
};

// Writes the names straight to the preferences, without the checks in Bind, so that cases can hold
// names Bind would never store.
void Store(const std::vector<Stored>& stored) {
    for (const Stored& s : stored)
        Preferences::SetString(InputBindings::StorageKey(s.device, s.action), s.name);
}

} // namespace

TEST(InputBindings, StoredNamesReadBackOrFallToTheDefault) {
    struct Case {
        const char* name;
        std::vector<Stored> stored;
        Device device;
        // The table runs left, right, down, rotate, fall, pause.
        InputBindings::Table reads;
    };
    // A name that cannot be used costs only its own action: with "A" for left and "Banana" for
    // fall, left stays A and fall goes back to Space. Two actions on one key cannot be settled
    // that way, so the whole table falls back.
    const Case cases[] = {
        {"fresh: arrows, Up, Space, P",
         {},
         Keyboard,
         {Key::Left, Key::Right, Key::Down, Key::Up, Key::Space, Key::P}},
        {"fresh pad: D-pad, A, B, Start",
         {},
         Gamepad,
         {Key::GamepadDpadLeft, Key::GamepadDpadRight, Key::GamepadDpadDown, Key::GamepadA,
          Key::GamepadB, Key::GamepadStart}},
        {"stored names read back",
         {{Keyboard, Action::MoveLeft, "A"}, {Keyboard, Action::Rotate, "W"}},
         Keyboard,
         {Key::A, Key::Right, Key::Down, Key::W, Key::Space, Key::P}},
        {"an unknown name is the action's default",
         {{Keyboard, Action::MoveLeft, "A"}, {Keyboard, Action::Fall, "Banana"}},
         Keyboard,
         {Key::A, Key::Right, Key::Down, Key::Up, Key::Space, Key::P}},
        {"names match exactly",
         {{Keyboard, Action::MoveLeft, "left"}},
         Keyboard,
         InputBindings::Defaults(Keyboard)},
        {"Escape is never bound",
         {{Keyboard, Action::Pause, "Escape"}},
         Keyboard,
         InputBindings::Defaults(Keyboard)},
        {"a pad button on the keyboard is the default",
         {{Keyboard, Action::Fall, "GamepadX"}},
         Keyboard,
         InputBindings::Defaults(Keyboard)},
        {"a key on the pad is the default",
         {{Gamepad, Action::Fall, "Space"}},
         Gamepad,
         InputBindings::Defaults(Gamepad)},
        {"the pad's Back is never bound",
         {{Gamepad, Action::Pause, "GamepadBack"}},
         Gamepad,
         InputBindings::Defaults(Gamepad)},
        {"two actions on one key: the whole table is the default",
         {{Keyboard, Action::MoveLeft, "A"}, {Keyboard, Action::MoveRight, "A"}},
         Keyboard,
         InputBindings::Defaults(Keyboard)},
        {"one device's bindings leave the other's alone",
         {{Keyboard, Action::Rotate, "X"}},
         Gamepad,
         InputBindings::Defaults(Gamepad)},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so names stored by one are not read by the next.
        Stackfall::Testing::TemporaryStorage storage;
        Store(c.stored);
        EXPECT_EQ(InputBindings::Read(c.device), c.reads) << c.name;
    }
}

TEST(InputBindings, BindingSwapsWithTheHolderAndResetRestoresTheDefaults) {
    struct Case {
        const char* name;
        // Kept as a function so that the change runs inside the loop, once the case has its own
        // storage and its event counter.
        std::function<void()> change;
        Device device;
        InputBindings::Table reads;
        // How often the settings' changed event should fire during the change, for either device.
        int changedEvents;
    };
    // Binding rotate to Space, which fall holds, gives fall the Up that rotate had. Without the
    // swap both would be on Space, and reading would drop the whole table for the defaults.
    // Binding a key to the action that already has it still raises one event, while a refused key
    // raises none.
    const Case cases[] = {
        {"a free key",
         [] { InputBindings::Bind(Keyboard, Action::Rotate, Key::X); },
         Keyboard,
         {Key::Left, Key::Right, Key::Down, Key::X, Key::Space, Key::P},
         1},
        {"a held key swaps with its holder",
         [] { InputBindings::Bind(Keyboard, Action::Rotate, Key::Space); },
         Keyboard,
         {Key::Left, Key::Right, Key::Down, Key::Space, Key::Up, Key::P},
         1},
        {"its own key changes nothing",
         [] { InputBindings::Bind(Keyboard, Action::MoveLeft, Key::Left); }, Keyboard,
         InputBindings::Defaults(Keyboard), 1},
        {"a pad swap",
         [] { InputBindings::Bind(Gamepad, Action::Fall, Key::GamepadA); },
         Gamepad,
         {Key::GamepadDpadLeft, Key::GamepadDpadRight, Key::GamepadDpadDown, Key::GamepadB,
          Key::GamepadA, Key::GamepadStart},
         1},
        {"a key that cannot be bound is refused",
         [] { EXPECT_FALSE(InputBindings::Bind(Keyboard, Action::Pause, Key::Escape)); }, Keyboard,
         InputBindings::Defaults(Keyboard), 0},
        {"reset after two changes",
         [] {
             // Two binds and the reset raise one event each, three in all.
             InputBindings::Bind(Keyboard, Action::MoveLeft, Key::A);
             InputBindings::Bind(Keyboard, Action::MoveRight, Key::D);
             InputBindings::ResetToDefaults(Keyboard);
         },
         Keyboard, InputBindings::Defaults(Keyboard), 3},
        {"reset of the pad leaves the keyboard's",
         [] {
             // The event does not tell devices apart, so the keyboard's bind, the pad's bind and
             // the pad's reset all count. The keyboard keeps its A.
             InputBindings::Bind(Keyboard, Action::MoveLeft, Key::A);
             InputBindings::Bind(Gamepad, Action::MoveLeft, Key::GamepadX);
             InputBindings::ResetToDefaults(Gamepad);
         },
         Keyboard,
         {Key::A, Key::Right, Key::Down, Key::Up, Key::Space, Key::P},
         3},
    };
    for (const Case& c : cases) {
        Stackfall::Testing::TemporaryStorage storage;
        int events = 0;
        // The event is static and outlives the case, while the handler refers to a counter local
        // to this pass of the loop. It must be removed before the pass ends, or the next change
        // would write to a dead variable.
        const auto connection = Settings::changedEvent.Add([&] { ++events; });
        c.change();
        Settings::changedEvent.Remove(connection);
        EXPECT_EQ(InputBindings::Read(c.device), c.reads) << c.name;
        EXPECT_EQ(events, c.changedEvents) << c.name;
    }
}

TEST(InputBindings, EveryBindableKeyIsStoredByANameThatReadsBack) {
    // Starts at 1, leaving out the enumeration's zero value, and stops before Count, which is the
    // end marker. A key added to the enumeration is covered without touching this test.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        const auto name = Engine::KeyNames::Name(key);
        ASSERT_FALSE(name.empty()) << k;
        // Reading back the same key also proves the names distinct: if two keys shared one, at
        // least one of them would come back as the other.
        EXPECT_EQ(Engine::KeyNames::FromName(name), key) << name;
    }
    EXPECT_FALSE(Engine::KeyNames::FromName("").has_value());
}
