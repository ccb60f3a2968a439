// The CONTROLS screen on the play scene: reached from the pause menu and back to it, and
// rebinding by pointer, keyboard and gamepad.
#include "tests/flows/DialogFlow.h"

#include "Script/Input/InputBindings.h"
#include "Script/View/ControlsView.h"
#include "Script/View/DialogNavigator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::Key;
using InputSystem::InputBindings;
using Device = InputBindings::Device;

// The order counts: Showing compares the whole list with the choices on screen, so a choice that
// is added, moved or missing fails the checks of the paused menu.
const std::vector<std::string> PauseChoices = {"resume",      "new-game",   "settings",
                                               "backgrounds", "statistics", "controls"};

// Read through the controller at each call and dereferenced unchecked, so the scene must already
// hold the screen.
View::ControlsView& Controls(DialogFlow& play) {
    return *play.Controller().controlsView;
}
// Active in the hierarchy, not only by its own switch: a component under an inactive parent counts
// as hidden.
bool Shown(const Engine::Component& c) {
    return c.Object().ActiveInHierarchy();
}
// Gives the object itself, so that a test can compare its address with that of a cell's button.
Engine::SceneObject* Focused(DialogFlow& play) {
    return play.Driver().Find<View::DialogNavigator>("DialogNavigator")->Focused();
}

// Goes the player's way, through the pause menu, and hands the same flow back. The check is an
// EXPECT because a fatal ASSERT needs a function that returns void; a failed choice is therefore
// reported and the caller goes on.
DialogFlow& OnControls(DialogFlow& play) {
    play.flow.Started();
    play.Controller().OnPauseButtonTap();
    EXPECT_TRUE(play.Choose("controls"));
    return play;
}

// Each way of leaving runs on a scene of its own and must end in the same state: the screen
// hidden, the pause menu back with its choices, and the game still paused.
TEST(ControlsScreenFlow, ControlsComeAfterTheGivenChoicesAndGoBackToThePausedMenu) {
    struct Case {
        const char* how;
        std::function<void(DialogFlow&)> leave;
    };
    const Case cases[] = {
        {"its close button",
         [](DialogFlow& p) { ASSERT_TRUE(p.ClickObject(Controls(p).closeButton->Object())); }},
        {"Escape", [](DialogFlow& p) { p.Driver().TapKey(Key::Escape); }},
        {"the pad's B", [](DialogFlow& p) { p.Driver().TapKey(Key::GamepadB); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DialogFlow play;
        play.flow.Started();
        play.Controller().OnPauseButtonTap();
        play.Driver().Step();
        ASSERT_TRUE(play.Showing("game-paused", PauseChoices)) << play.Title();

        // Choose first steps until the menu takes choices, for at most 60 frames, so the hold on
        // early presses does not swallow this one.
        ASSERT_TRUE(play.Choose("controls"));
        EXPECT_TRUE(Shown(Controls(play)));
        EXPECT_FALSE(play.AlertShown());
        // The cells must show the default keys as the player reads them. Row 0 has a localized
        // name for its key, while row 3 on the pad is the plain letter "A" and row 5 is the
        // localized name of Start.
        EXPECT_EQ(Controls(play).rows[0].keyboard.text->text, play.Text("action-left"));
        EXPECT_EQ(Controls(play).rows[3].gamepad.text->text, "A");
        EXPECT_EQ(Controls(play).rows[5].gamepad.text->text, play.Text("pad-start"));

        c.leave(play);
        play.Driver().Step();
        EXPECT_FALSE(Shown(Controls(play)));
        EXPECT_TRUE(play.Showing("game-paused", PauseChoices));
        EXPECT_TRUE(play.TheGame().IsPaused());
        // Kept for last because PieceFalls itself runs the scene for 1.1 seconds. It would catch a
        // game that reports a pause while its piece still moves.
        EXPECT_FALSE(play.PieceFalls());
    }
}

// Each case puts a cell into waiting, presses its keys, runs its optional last step and then
// compares the whole table of the device, along with the waiting state and the text of row 0.
TEST(ControlsScreenFlow, ACellWaitsForTheNextKeyOfItsDeviceAndBindsIt) {
    struct Case {
        const char* name;
        std::function<void(DialogFlow&)> choose; // the cell
        std::vector<Key> pressed;
        Device device;
        // One key for each row, in row order. Comparing all of them also catches a binding that
        // lands on the wrong row.
        InputBindings::Table reads;
        bool stillWaiting;
        // Left empty by most cases; an empty std::function tests as false, and the loop then skips
        // it.
        std::function<void(DialogFlow&)> then = nullptr; // after the keys
    };
    // Builds the click for a cell. Device and row are captured by value because the returned
    // function runs long after this call has ended. A failed ASSERT inside it leaves only that
    // function, not the test.
    const auto clickCell = [](Device device, int row) {
        return [device, row](DialogFlow& p) {
            const auto& cells = Controls(p).rows[std::size_t(row)];
            ASSERT_TRUE(p.ClickObject(
                (device == Device::Keyboard ? cells.keyboard : cells.gamepad).button->Object()));
        };
    };
    // In the swap case, Space belongs to row 4 by default. Row 0 takes it and row 4 receives Left,
    // the key row 0 gave up, so no key serves two rows and no row is left without one.
    const Case cases[] = {
        {"a click, then a key",
         clickCell(Device::Keyboard, 0),
         {Key::A},
         Device::Keyboard,
         {Key::A, Key::Right, Key::Down, Key::Up, Key::Space, Key::P},
         false},
        {"Return on the focused cell, then a key",
         [](DialogFlow& p) {
             // Nothing was clicked: the focus has to be on the first keyboard cell as soon as the
             // screen opens.
             ASSERT_EQ(Focused(p), &Controls(p).rows[0].keyboard.button->Object());
             p.Driver().TapKey(Key::Return);
         },
         {Key::D},
         Device::Keyboard,
         {Key::D, Key::Right, Key::Down, Key::Up, Key::Space, Key::P},
         false},
        {"the pad's A on a focused pad cell, then a button",
         [](DialogFlow& p) {
             p.Driver().TapKey(Key::Right); // the D-pad plays as the arrows in menus
             ASSERT_EQ(Focused(p), &Controls(p).rows[0].gamepad.button->Object());
             // This press only starts the wait. Although A is also the default of row 3, it is the
             // X that follows which gets bound.
             p.Driver().TapKey(Key::GamepadA);
         },
         {Key::GamepadX},
         Device::Gamepad,
         {Key::GamepadX, Key::GamepadDpadRight, Key::GamepadDpadDown, Key::GamepadA, Key::GamepadB,
          Key::GamepadStart},
         false},
        {"a held key swaps",
         clickCell(Device::Keyboard, 0),
         {Key::Space},
         Device::Keyboard,
         {Key::Space, Key::Right, Key::Down, Key::Up, Key::Left, Key::P},
         false},
        {"a pad cell ignores keys",
         clickCell(Device::Gamepad, 4),
         {Key::Q},
         Device::Gamepad,
         InputBindings::Defaults(Device::Gamepad),
         true},
        {"Escape cancels and the screen stays",
         clickCell(Device::Keyboard, 1),
         {Key::Escape},
         Device::Keyboard,
         InputBindings::Defaults(Device::Keyboard),
         false},
        {"the pad's Back cancels",
         clickCell(Device::Gamepad, 1),
         {Key::GamepadBack},
         Device::Gamepad,
         InputBindings::Defaults(Device::Gamepad),
         false},
        {"a second tap on the waiting cell cancels, and a key then moves nothing",
         clickCell(Device::Keyboard, 2),
         {},
         Device::Keyboard,
         InputBindings::Defaults(Device::Keyboard),
         false,
         [=](DialogFlow& p) {
             // The second click on the same cell ends the wait, so Q finds no cell waiting and the
             // table stays at its defaults.
             clickCell(Device::Keyboard, 2)(p);
             p.Driver().TapKey(Key::Q);
         }},
        {"a tap on another cell waits there instead",
         clickCell(Device::Keyboard, 2),
         {},
         Device::Keyboard,
         {Key::Q, Key::Right, Key::Down, Key::Up, Key::Space, Key::P},
         false,
         [=](DialogFlow& p) {
             // The wait moves from row 2 to row 0, so Q replaces Left and row 2 keeps Down.
             clickCell(Device::Keyboard, 0)(p);
             p.Driver().TapKey(Key::Q);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFlow play;
        OnControls(play);
        c.choose(play);
        // Checked before any key: the cancelling cases expect the defaults, and would pass just as
        // well if the click had never started a wait.
        ASSERT_TRUE(Controls(play).IsWaiting());
        for (Key key : c.pressed)
            play.Driver().TapKey(key);
        if (c.then)
            c.then(play);

        EXPECT_EQ(InputBindings::Read(c.device), c.reads);
        EXPECT_EQ(Controls(play).IsWaiting(), c.stillWaiting);
        EXPECT_TRUE(Shown(Controls(play)));
        // Row 0 is read even when the case chose another row; there it must still show its default
        // key.
        const auto& row = Controls(play).rows[0];
        const auto& cell = c.device == Device::Keyboard ? row.keyboard : row.gamepad;
        // A cell that still waits is not compared with the text of its key.
        if (!c.stillWaiting) {
            EXPECT_EQ(cell.text->text, Controls(play).KeyText(c.reads[0]));
        }
    }
}

TEST(ControlsScreenFlow, ANewKeyPlaysAtOnceAndResetBringsTheGivenKeysBack) {
    DialogFlow play;
    OnControls(play);
    ASSERT_TRUE(play.ClickObject(Controls(play).rows[0].keyboard.button->Object()));
    play.Driver().TapKey(Key::A);
    ASSERT_TRUE(play.ClickObject(Controls(play).closeButton->Object()));
    ASSERT_TRUE(play.Choose("resume"));

    // Looks the piece up again at each call, so every reading is of the piece's present place.
    const auto column = [&] { return play.flow.Board().Piece->blocks.front()->Position.Column; };
    const int start = column();
    play.Driver().TapKey(Key::Left);
    // Left was replaced, not joined, by A: it must move nothing now.
    EXPECT_EQ(column(), start) << "the old key still moves";
    play.Driver().TapKey(Key::A);
    // One column to the left for one tap, with no restart between the binding and its use.
    EXPECT_EQ(column(), start - 1);

    play.Controller().OnPauseButtonTap();
    ASSERT_TRUE(play.Choose("controls"));
    ASSERT_TRUE(play.ClickObject(Controls(play).resetButton->Object()));
    // The reset is checked in the table that is read back as well as in the cell's text below.
    EXPECT_EQ(InputBindings::Read(Device::Keyboard), InputBindings::Defaults(Device::Keyboard));
    EXPECT_EQ(Controls(play).rows[0].keyboard.text->text, play.Text("action-left"));
}

} // namespace
} // namespace Stackfall::Testing
