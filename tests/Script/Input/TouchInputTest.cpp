// Touch gestures with a block size of 50, on a 100 frames-per-second clock so that frame n
// starts at n / 100 seconds.
#include "Script/Input/TouchInput.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Engine::Vector2;
using Stackfall::InputSystem::TouchInput;
using Stackfall::Model::PlayerAction;

namespace {

enum class Op { Begin, Move, End, Cancel, Enable, Disable };

// One thing that happens in a given frame. Cancel, Enable and Disable use neither position nor
// finger, so their rows leave both at the defaults.
struct Step {
    int frame;
    Op op;
    Vector2 position{};
    int finger = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    int frames;
    // Holds one action per frame; a frame without an entry must report none.
    std::map<int, PlayerAction> expected; // frame -> action reported in it
};

// Touch steps feed the frame's input before Update; the other steps act after Update, before
// the action is read, as a caller between two frames would.
std::map<int, PlayerAction> RunGesture(const Case& c) {
    Engine::Time::Reset();
    Engine::Input::Reset();
    TouchInput touch;
    std::map<int, PlayerAction> seen;
    for (int frame = 0; frame < c.frames; ++frame) {
        Engine::Time::AdvanceTo(frame / 100.0);
        Engine::Input::BeginFrame();
        // Steps of the same frame run in list order, which lets a row begin, move and end a touch
        // before a single Update sees it.
        for (const auto& s : c.steps) {
            if (s.frame != frame)
                continue;
            if (s.op == Op::Begin)
                Engine::Input::TouchBegin(s.finger, s.position);
            if (s.op == Op::Move)
                Engine::Input::TouchMove(s.finger, s.position);
            if (s.op == Op::End)
                Engine::Input::TouchEnd(s.finger, s.position);
        }
        touch.Update();
        // Running these after Update lets a row cancel or enable while an action from this frame
        // is already waiting to be read. That is how a tap ended in frame 5 is lost to an Enable
        // in frame 5.
        for (const auto& s : c.steps) {
            if (s.frame != frame)
                continue;
            if (s.op == Op::Cancel)
                touch.Cancel();
            if (s.op == Op::Enable)
                touch.SetEnabled(true);
            if (s.op == Op::Disable)
                touch.SetEnabled(false);
        }
        const auto action = touch.GetPlayerAction();
        // Reading must not use the action up: a second query in the same frame has to give the
        // same answer.
        EXPECT_EQ(action, touch.GetPlayerAction()) << c.name << ": asked twice in frame " << frame;
        if (action)
            seen[frame] = *action;
    }
    Engine::Input::Reset();
    Engine::Time::Reset();
    return seen;
}

constexpr Vector2 Start{500, 500};
// Offsets are measured from Start, and y grows upwards, so At(0, -60) lies 60 below it. That is
// more than one block of 50 and makes a step down, while At(0, -35) does not.
constexpr Vector2 At(float dx, float dy) {
    return {Start.x + dx, Start.y + dy};
}

} // namespace

// Time decides what a lift means: after 20 frames, 0.2 s, it still counts as a tap or a drop,
// after 30 frames, 0.3 s, it no longer does. Distance decides the steps, one block of 50 each. A
// reported step moves the point from which the next is measured. At 120 to the right the first
// step leaves 70, moving to 125 makes that 75 and gives a second step, and at 130 the remaining 30
// is too little.
TEST(TouchInput, Gestures) {
    using enum PlayerAction;
    // Some rows expect silence where a simpler reading would act. After a step right at (60, -40),
    // the drop to -80 counts as 40 and not 80, so no step down follows. The finger left alone at
    // 310 has moved 10 from its own start, though it is 310 from the first one's. The cancelled
    // touch lifts at its start after 0.1 s and would otherwise be a tap. A touch begun while
    // disabled is still tracked, so enabling in frame 7 lets its end in frame 9 rotate.
    const Case cases[] = {
        {"a short touch ending near its start is a tap",
         {{0, Op::Begin, Start}, {20, Op::End, At(10, 0)}},
         25,
         {{20, Rotate}}},
        {"a touch begun and ended between two frames is a tap",
         {{0, Op::Begin, Start}, {0, Op::End, Start}},
         3,
         {{0, Rotate}}},
        {"a flick begun and ended between two frames moves or drops",
         {{0, Op::Begin, Start},
          {0, Op::End, At(-200, 0)},
          {3, Op::Begin, Start},
          {3, Op::Move, At(0, -100)},
          {3, Op::End, At(0, -250)}},
         5,
         {{0, MoveLeft}, {3, Fall}}},
        {"cancelled in the frame it began and ended in, it yields nothing",
         {{0, Op::Begin, Start}, {0, Op::End, Start}, {0, Op::Cancel}},
         3,
         {}},
        {"a touch lasting 0.3 s is no tap",
         {{0, Op::Begin, Start}, {30, Op::End, At(10, 0)}},
         35,
         {}},
        {"one sideways step per moving frame, leftovers only when moving again",
         {{0, Op::Begin, Start},
          {1, Op::Move, At(120, 0)},
          {3, Op::Move, At(125, 0)},
          {5, Op::Move, At(130, 0)},
          {40, Op::End, At(130, 0)}},
         45,
         {{1, MoveRight}, {3, MoveRight}}},
        {"a finger resting far from its start yields nothing more",
         {{0, Op::Begin, Start}, {1, Op::Move, At(120, 0)}, {40, Op::End, At(120, 0)}},
         45,
         {{1, MoveRight}}},
        {"dragging left moves left",
         {{0, Op::Begin, Start}, {1, Op::Move, At(-50, 0)}, {40, Op::End, At(-50, 0)}},
         45,
         {{1, MoveLeft}}},
        {"a downward drag steps down, and a quick lift drops",
         {{0, Op::Begin, Start}, {5, Op::Move, At(0, -60)}, {20, Op::End, At(0, -60)}},
         25,
         {{5, MoveDown}, {20, Fall}}},
        {"a downward drag lifted late does not drop",
         {{0, Op::Begin, Start}, {5, Op::Move, At(0, -60)}, {30, Op::End, At(0, -60)}},
         35,
         {{5, MoveDown}}},
        {"a short downward flick is neither step nor tap",
         {{0, Op::Begin, Start}, {2, Op::Move, At(0, -35)}, {4, Op::End, At(0, -35)}},
         6,
         {}},
        {"upward drags yield nothing",
         {{0, Op::Begin, Start}, {2, Op::Move, At(0, 200)}, {40, Op::End, At(0, 200)}},
         45,
         {}},
        {"a diagonal frame reports the downward step",
         {{0, Op::Begin, Start}, {1, Op::Move, At(60, -60)}, {40, Op::End, At(60, -60)}},
         45,
         {{1, MoveDown}}},
        {"a sideways drag absorbs its vertical movement",
         {{0, Op::Begin, Start},
          {1, Op::Move, At(60, -40)},
          {2, Op::Move, At(60, -80)},
          {40, Op::End, At(60, -80)}},
         45,
         {{1, MoveRight}}},
        {"a second finger is ignored",
         {{0, Op::Begin, Start},
          {2, Op::Begin, At(200, 0), 1},
          {4, Op::End, At(200, 0), 1},
          {6, Op::Move, At(0, -60)},
          {40, Op::End, At(0, -60)}},
         45,
         {{6, MoveDown}}},
        {"the second finger left alone is not measured from the first one's start",
         {{0, Op::Begin, Start},
          {1, Op::Begin, At(300, 0), 1},
          {3, Op::End, Start},
          {5, Op::Move, At(310, 0), 1},
          {10, Op::End, At(310, 0), 1}},
         15,
         {{3, Rotate}}},
        {"a cancelled touch yields nothing, its end included; the next one is read",
         {{0, Op::Begin, Start},
          {2, Op::Cancel},
          {4, Op::Move, At(0, -60)},
          {10, Op::End, Start},
          {20, Op::Begin, Start},
          {25, Op::End, Start}},
         30,
         {{25, Rotate}}},
        {"cancelling without a touch does nothing",
         {{0, Op::Cancel}, {1, Op::Begin, Start}, {5, Op::End, Start}},
         8,
         {{5, Rotate}}},
        {"disabled, gestures are followed but not reported",
         {{0, Op::Disable},
          {1, Op::Begin, Start},
          {3, Op::Move, At(0, -60)},
          {5, Op::End, Start},
          {6, Op::Begin, Start},
          {7, Op::Enable},
          {9, Op::End, Start}},
         12,
         {{9, Rotate}}},
        {"enabling clears a pending cancel",
         {{0, Op::Begin, Start}, {2, Op::Cancel}, {3, Op::Enable}, {5, Op::End, Start}},
         8,
         {{5, Rotate}}},
        {"enabling clears the pending action",
         {{0, Op::Begin, Start}, {5, Op::End, Start}, {5, Op::Enable}},
         8,
         {}},
    };
    // Each row gets a new TouchInput and a reset clock, so a cancel or a disable cannot carry over
    // into the next one.
    for (const auto& c : cases)
        EXPECT_EQ(RunGesture(c), c.expected) << c.name;
}
