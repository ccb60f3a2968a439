// The self-building level-complete panel: where it is built, its buttons and callbacks, and
// a scene without a canvas.
#include "View/DialogScene.h"

#include "Script/LevelCompletePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using Engine::SceneObject;

class LevelCompletePanelTest : public Stackfall::Testing::DialogScene {
protected:
    // Initialised after the DialogScene base, so the canvas is already there when the component is
    // added and looks for one.
    LevelCompletePanel& panel = scene.CreateObject("Panel").AddComponent<LevelCompletePanel>();
    // Dereferences the built panel, so it may be used only where a canvas was found.
    SceneObject& Root() const { return *panel.panel; }
    SceneObject& Button(const char* name) const { return *Root().FindChild(name); }
};

TEST_F(LevelCompletePanelTest, IsBuiltHiddenOverTheWholeFirstCanvas) {
    Frames();
    ASSERT_TRUE(panel.panel);
    EXPECT_EQ(Root().Name(), "LevelCompletePanel");
    EXPECT_EQ(Root().Parent(), &canvas);
    EXPECT_FALSE(Root().ActiveSelf());
    EXPECT_EQ(panel.titleText->text, "¡Nivel Completado!");
    // Shown and given its frames before anything is measured, as the rectangles are read from the
    // laid-out panel.
    panel.ShowPanel();
    Frames();
    const Engine::RectF screen = canvas.GetComponent<Engine::Ui::Rect>()->ScreenRect();
    EXPECT_EQ(Root().GetComponent<Engine::Ui::Rect>()->ScreenRect(), screen);
    struct Case {
        const char* name;
        const char* text;
        float left, right;
    };
    // Left and right are fractions of the canvas width; both buttons share the band from 0.2 to
    // 0.35 of its height. On a canvas 1000 wide the first would span 250 to 450. Half a unit of
    // rounding is allowed.
    for (const Case& c : {Case{"NextLevelButton", "Next Level", 0.25f, 0.45f},
                          Case{"RestartLevelButton", "Restart Level", 0.55f, 0.75f}}) {
        const Engine::RectF r = Button(c.name).GetComponent<Engine::Ui::Rect>()->ScreenRect();
        EXPECT_NEAR(r.x, c.left * screen.w, 0.5f) << c.name;
        EXPECT_NEAR(r.x + r.w, c.right * screen.w, 0.5f) << c.name;
        EXPECT_NEAR(r.y, 0.2f * screen.h, 0.5f) << c.name;
        EXPECT_NEAR(r.y + r.h, 0.35f * screen.h, 0.5f) << c.name;
        EXPECT_EQ(Button(c.name).GetComponentInChildren<Engine::Ui::Label>()->text, c.text);
    }
    panel.HidePanel();
    EXPECT_FALSE(Root().ActiveSelf());
}

// Callbacks are plain assignments, so a second one replaces the first: "first" must not appear
// among the calls. A click with none set must do nothing.
TEST_F(LevelCompletePanelTest, ClicksCallTheLatestCallbackAndLeaveThePanelOpen) {
    std::vector<std::string> calls;
    panel.ShowPanel();
    Frames();
    Click(Button("NextLevelButton")); // no callback yet
    EXPECT_TRUE(Root().ActiveSelf());
    panel.OnRestartLevel = [&] { calls.push_back("first"); };
    panel.OnRestartLevel = [&] { calls.push_back("second"); };
    panel.OnNextLevel = [&] { calls.push_back("next"); };
    Click(Button("RestartLevelButton"));
    Click(Button("NextLevelButton"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "next"}));
    EXPECT_TRUE(Root().ActiveSelf());
}

// Builds its own scene because the fixture would bring a canvas along.
TEST(LevelCompletePanelWithoutCanvasTest, LogsAndHasNothingToShow) {
    // The log is shared between tests; clearing it ensures that the error found below was written
    // by this panel.
    Engine::Log::ClearCaptured();
    Engine::HeadlessBackend backend;
    Engine::Scene scene{backend};
    auto& panel = scene.CreateObject("Panel").AddComponent<LevelCompletePanel>();
    EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Error, LevelCompletePanel::NoCanvasError));
    EXPECT_FALSE(panel.panel);
    panel.ShowPanel();
    panel.HidePanel();
    scene.Frame();
    // Only the panel's own object may exist, which shows that nothing was half built and left
    // behind.
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

} // namespace
