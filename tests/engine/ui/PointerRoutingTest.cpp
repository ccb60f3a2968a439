// Pointer routing from touches: the topmost element takes the press, the release goes to it,
// a click needs the release over it; blocking overlays, parents with handlers, buttons.
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTarget.h"

using namespace Engine;
using EngineTest::UiFixture;

namespace {

class Probe : public Ui::PointerTarget {
public:
    // Has to be set before the first pointer event arrives, because Note uses it without a check;
    // Target does so as it adds the probe.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const Ui::PointerEvent&) override { Note("down"); }
    void OnPointerUp(const Ui::PointerEvent&) override { Note("up"); }
    void OnClick(const Ui::PointerEvent&) override { Note("click"); }

private:
    // Writes lines such as "Left down". The object's name comes first, so one shared log shows
    // both who was called and in what order.
    void Note(const char* what) { log->push_back(Object().Name() + " " + what); }
};

class PointerRouting : public UiFixture {
protected:
    std::vector<std::string> log;
    // Screen points (origin bottom-left) inside the left and the right target.
    const Vector2 leftPoint{440, 960}, rightPoint{640, 960};

    // The image is what the pointer hits and the probe on the same object is what hears of it.
    // Positions count from the middle of the screen: x = -100 puts the centre at 540 - 100 = 440,
    // which is leftPoint.
    Probe& Target(const char* name, Vector2 position, SceneObject* parent = nullptr) {
        auto& image = AddImage(name, parent, {150, 150});
        image.GetRect()->anchoredPosition = position;
        auto& probe = image.Object().AddComponent<Probe>();
        probe.log = &log;
        return probe;
    }
    // Press in one frame and release in a later one, as a finger or mouse does.
    void Press(Vector2 at) {
        // The touch is fed in while the frame pumps its events, the way a platform delivers it.
        // The hook is cleared afterwards, or each later frame would begin the touch again.
        backend.onPump = [at] { Input::TouchBegin(0, at); };
        scene.Frame();
        backend.onPump = nullptr;
    }
    void Release(Vector2 at, bool canceled = false) {
        backend.onPump = [at, canceled] { Input::TouchEnd(0, at, canceled); };
        scene.Frame();
        backend.onPump = nullptr;
    }
};

TEST_F(PointerRouting, PressReleaseAndClickGoToTheElementThatWasPressed) {
    struct Case {
        const char* name;
        Vector2 press, release;
        bool canceled;
        std::vector<std::string> expected;
    };
    // x = 570 lies in both targets, and the one added later gets all three calls. When the release
    // comes at 640, over Right, the "up" still goes to Left and Right hears nothing. A press that
    // hit nothing gives no events, even if the release is over Left.
    const Case cases[] = {
        {"click", {440, 960}, {450, 970}, false, {"Left down", "Left up", "Left click"}},
        {"released elsewhere", {440, 960}, {640, 960}, false, {"Left down", "Left up"}},
        {"cancelled", {440, 960}, {440, 960}, true, {"Left down", "Left up"}},
        {"topmost of two",
         {570, 960},
         {570, 960},
         false,
         {"Right down", "Right up", "Right click"}},
        {"nothing there", {100, 100}, {440, 960}, false, {}},
    };
    Target("Left", {-40, 0});  // x 425..575
    Target("Right", {100, 0}); // x 565..715, drawn later: on top where they overlap
    scene.Frame();
    for (const auto& k : cases) {
        log.clear();
        Press(k.press);
        Release(k.release, k.canceled);
        EXPECT_EQ(log, k.expected) << k.name;
    }
}

TEST_F(PointerRouting, ATapWithinOneFrameIsAClick) {
    Target("Left", {-100, 0});
    scene.Frame();
    // Press and release arrive in the same pump, with no frame between them. The routing has to
    // work through both in order rather than look only at the final state, in which no finger is
    // down.
    backend.onPump = [&] {
        Input::TouchBegin(0, leftPoint);
        Input::TouchEnd(0, leftPoint);
    };
    scene.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Left down", "Left up", "Left click"}));
}

TEST_F(PointerRouting, GraphicWithoutHandlersBlocksWhatLiesUnderIt) {
    Target("Left", {-100, 0});
    // Added after the target, so it is drawn above it and covers the whole screen. It takes the
    // hit, and since neither it nor a parent handles pointers, the press ends there.
    auto& veil = AddImage("Veil", nullptr, {1080, 1920}); // a modal dialog's dim background
    scene.Frame();
    Press(leftPoint);
    Release(leftPoint);
    EXPECT_TRUE(log.empty());
    veil.raycastTarget = false; // now the pointer passes through it
    Press(leftPoint);
    Release(leftPoint);
    EXPECT_EQ(log, (std::vector<std::string>{"Left down", "Left up", "Left click"}));
}

TEST_F(PointerRouting, APressOnAChildGraphicReachesTheNearestParentWithHandlers) {
    auto& button = Target("Button", {-100, 0});
    // Lies in the middle of the button, so leftPoint hits the label first; the calls must then go
    // up to its parent and carry the parent's name.
    auto& label = AddImage("Label", &button.Object(), {100, 40});
    label.color = Color::Clear(); // invisible, still a raycast target
    scene.Frame();
    Press(leftPoint);
    Release(leftPoint);
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button click"}));
}

TEST_F(PointerRouting, ButtonClicksOnlyWhileInteractable) {
    auto& image = AddImage("Play", nullptr, {300, 100});
    auto& button = image.Object().AddComponent<Ui::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    scene.Frame();
    // The middle of the 1080 x 1920 screen, where an image lands when no position is given.
    const Vector2 centre{540, 960};
    Press(centre);
    EXPECT_TRUE(button.IsPressed());
    // Checked between press and release, while the button is still held.
    EXPECT_EQ(image.Tint(), button.pressedTint) << "the pressed look shows in the press frame";
    Release(centre);
    EXPECT_EQ(clicks, 1);
    // From here a full press and release must leave the count at 1 and show the disabled tint.
    button.interactable = false;
    Press(centre);
    Release(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.Tint(), button.disabledTint);
}

} // namespace
