// Menu keys (keyboard and gamepad) and the choice of the next focused control.
#include "engine/ui/FocusNavigator.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Input;
using Engine::Key;
using Engine::Vector2;
using Engine::Ui::FocusCommand;
using Engine::Ui::FocusNavigator;

// Input is one state shared by the whole test program, so it is cleared both before and after each
// test. Otherwise a key left down here would be read as held by whichever test runs next.
class FocusNavigatorKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // Opens a new input frame and then sets the keys, so all of them go down in the same frame.
    // Keys from an earlier Press stay down, as nothing here lets them go.
    static void Press(std::initializer_list<Key> keys) {
        Input::BeginFrame();
        for (Key k : keys)
            Input::SetKey(k, true);
    }
};

TEST_F(FocusNavigatorKeysTest, KeysBecomeOneCommand) {
    struct Case {
        const char* name;
        std::initializer_list<Key> keys;
        FocusCommand command;
    };
    // Two cases put two commands in one frame, and the gamepad button has to win: A with Up gives
    // Confirm and not Up, B with Space gives Back and not Confirm.
    const Case cases[] = {
        {"arrow", {Key::Down}, FocusCommand::Down},
        {"d-pad up", {Key::Up}, FocusCommand::Up},
        {"return", {Key::Return}, FocusCommand::Confirm},
        {"space", {Key::Space}, FocusCommand::Confirm},
        {"escape or start", {Key::Escape}, FocusCommand::Back},
        {"pad A sends Up too", {Key::Up, Key::GamepadA}, FocusCommand::Confirm},
        {"pad B sends Space too", {Key::Space, Key::GamepadB}, FocusCommand::Back},
        {"not a menu key", {Key::P}, FocusCommand::None},
    };
    for (const Case& c : cases) {
        Press(c.keys);
        // False reads the command and leaves the presses in place; the next test passes true,
        // which takes them.
        EXPECT_EQ(FocusNavigator::ReadCommand(false), c.command) << c.name;
        // Press never releases a key, so without this the keys of one case would still be down in
        // the next.
        Input::Reset();
    }
}

TEST_F(FocusNavigatorKeysTest, ConsumingHidesPressesButNotReleases) {
    // Left goes down one frame before the others, so that its release below belongs to a key that
    // was already held.
    Press({Key::Left});
    Press({Key::Down, Key::GamepadA, Key::Up, Key::P});
    Input::SetKey(Key::Left, false); // held from before the menu, let go now

    // Confirm wins over Down and Up, yet all three presses are taken, not just the one that
    // decided the command. A leftover arrow press would otherwise reach the game behind the menu.
    EXPECT_EQ(FocusNavigator::ReadCommand(true), FocusCommand::Confirm);
    for (Key k : {Key::Down, Key::GamepadA, Key::Up})
        EXPECT_FALSE(Input::KeyDown(k)) << static_cast<int>(k);
    EXPECT_TRUE(Input::KeyDown(Key::P)) << "only menu keys are taken";
    EXPECT_TRUE(Input::KeyUp(Key::Left)) << "a release must still end the piece's key repeat";
    // A second read in the same frame finds nothing, so one press cannot act twice.
    EXPECT_EQ(FocusNavigator::ReadCommand(true), FocusCommand::None);
}

TEST(FocusNavigatorMoveTest, MovesSpatiallyThenWrapsInOrder) {
    // A settings-like layout: two rows across the width, a 2 x 2 grid, one row at the bottom.
    const std::vector<Vector2> settings = {{0, 4},  {0, 3}, {-1, 2}, {1, 2},
                                           {-1, 1}, {1, 1}, {0, 0}};
    // All four share the same x, so Left and Right have no control to the side and fall back on
    // list order: from index 2, Left gives 1 and Right gives 3.
    const std::vector<Vector2> column = {{0, 3}, {0, 2}, {0, 1}, {0, 0}};
    // A row over a pair of narrow controls, with a button far below.
    const std::vector<Vector2> spread = {{0, 170}, {-190, -75}, {190, -75}, {0, -440}};
    struct Case {
        const char* name;
        const std::vector<Vector2>* layout;
        // Empty means that nothing has the focus yet. An index past the end is allowed too and is
        // treated the same way: both give the first control.
        std::optional<std::size_t> from;
        FocusCommand command;
        std::optional<std::size_t> to;
    };
    // Positions have y growing upwards. In the grid, Right from (-1, 2) goes to (1, 2), 2 away,
    // although (0, 3) is only about 1.4 away. Down from (0, 3) finds (-1, 2) and (1, 2) equally
    // far, and the lower index wins. In the spread layout, Down from (0, 170) takes (-190, -75),
    // about 310 away and off to the side, before (0, -440), straight below but 610 away.
    const Case cases[] = {
        {"down the column", &column, 0, FocusCommand::Down, 1},
        {"up from the top wraps to the bottom", &column, 0, FocusCommand::Up, 3},
        {"down from the bottom wraps to the top", &column, 3, FocusCommand::Down, 0},
        {"left in a column goes to the previous", &column, 2, FocusCommand::Left, 1},
        {"right in a column goes to the next", &column, 2, FocusCommand::Right, 3},
        {"no focus yet: the first", &column, std::nullopt, FocusCommand::Up, 0},
        {"a focus beyond the list: the first", &column, 9, FocusCommand::Down, 0},
        {"confirm keeps the focus", &column, 2, FocusCommand::Confirm, 2},
        {"across the grid, not up to the nearer row", &settings, 2, FocusCommand::Right, 3},
        {"down the grid's right column", &settings, 3, FocusCommand::Down, 5},
        {"grid to the row below", &settings, 5, FocusCommand::Down, 6},
        {"row into the grid takes the first of a tie", &settings, 1, FocusCommand::Down, 2},
        {"back up out of the grid", &settings, 4, FocusCommand::Up, 2},
        {"a near neighbour aside beats one far ahead", &spread, 0, FocusCommand::Down, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusNavigator::Move(*c.layout, c.from, c.command), c.to) << c.name;
    // With no controls there is nothing to focus, so the result is empty even though an index was
    // passed in.
    EXPECT_EQ(FocusNavigator::Move({}, 0, FocusCommand::Down), std::nullopt);
}

} // namespace
