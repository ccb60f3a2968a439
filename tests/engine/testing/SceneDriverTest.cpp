// SceneDriver: keys, clicks through the pointer routing, application events, focus and
// reachability, and a restart on the same data folder.
#include "engine/testing/SceneDriver.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::RestartKind;
using Engine::Testing::SceneDriver;

namespace {

// Counts what a player and the platform do to it; keeps a counter in the preferences.
class Watcher : public Component {
public:
    // Goes up once for each frame in which KeyDown reports Left, so a tap seen as a fresh press in
    // two frames would leave 2 here.
    int keyDownFrames = 0;
    int clicks = 0;
    std::vector<std::string> events;

    // The stored run count goes to the log because that is where the restart test reads it: a
    // Watcher of an earlier run is gone by then, but its count shows in the next start's line.
    void Start() override {
        Engine::Log::Info("started with {0}", Storage::Preferences::GetInt("runs"));
    }
    void Update() override {
        if (Input::KeyDown(Key::Left))
            ++keyDownFrames;
    }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    // The count is read, raised and written only in this hook. A run that ends without it leaves
    // the stored number as it was, which is how the restart test tells a quit from a kill.
    void OnApplicationQuit() override {
        Storage::Preferences::SetInt("runs", Storage::Preferences::GetInt("runs") + 1);
    }
};

// The driver gets this function rather than a finished scene, so a restart can build the objects
// afresh. The click handler holds a reference to the Watcher, which works because both belong to
// the same scene.
void BuildScene(Scene& scene) {
    auto& watcher = scene.CreateObject("Watcher").AddComponent<Watcher>();
    auto& canvas = scene.CreateObject("Canvas").AddComponent<Ui::Canvas>();
    auto& play = scene.CreateObject("Play", &canvas.Object());
    play.AddComponent<Ui::Rect>().anchoredPosition = {200, -300};
    play.AddComponent<Ui::Image>();
    play.AddComponent<Ui::Button>().onClick.Add([&watcher] { ++watcher.clicks; });
}

TEST(SceneDriver, KeysAndClicksReachTheSceneThroughTheEngine) {
    SceneDriver driver(BuildScene);
    driver.Step();
    auto* watcher = driver.Find<Watcher>("Watcher");
    ASSERT_NE(watcher, nullptr);
    driver.TapKey(Key::Left);
    EXPECT_EQ(watcher->keyDownFrames, 1);
    EXPECT_TRUE(driver.Click("Play"));
    EXPECT_EQ(watcher->clicks, 1);
    // A name that matches nothing makes Click return false and leave a line in the log; it does
    // not stop the test.
    EXPECT_FALSE(driver.Click("Missing"));
    EXPECT_TRUE(driver.LogContains("no active object named Missing"));
    EXPECT_FALSE(driver.ClickAt({5, 5})) << "nothing lies there";
    EXPECT_EQ(watcher->clicks, 1);
}

TEST(SceneDriver, ApplicationEventsFocusAndReachability) {
    SceneDriver driver(BuildScene);
    driver.Step();
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Device must report the new state at once, with no step in between.
    driver.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    driver.Pause();
    driver.Resume();
    driver.SetFocus(false);
    EXPECT_FALSE(Device::HasFocus());
    driver.SetFocus(true);
    // The whole list is compared, so this checks the order, that each call came once, and that the
    // start of the scene sent no pause or focus event of its own.
    EXPECT_EQ(driver.Find<Watcher>("Watcher")->events,
              (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    const double before = Time::Now();
    driver.StepSeconds(0.5);
    EXPECT_NEAR(Time::Now() - before, 0.5, 1e-9);
}

TEST(SceneDriver, RestartKeepsTheDataFolderAndWhatWasFlushed) {
    SceneDriver driver(BuildScene);
    // Set before the first step and never again, so that the check after the restart shows the
    // driver carried it over.
    driver.SetReachability(NetworkReachability::NotReachable);
    driver.Step();
    EXPECT_TRUE(driver.LogContains("started with 0"));
    driver.Restart(); // quit (counts a run, flushed), then start again
    driver.Step();
    EXPECT_TRUE(driver.LogContains("started with 1"));
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Time::FrameCount(), 1) << "a new program starts a new clock";
    // The quit above stored 1. Two kills in a row must add nothing, so the next start reads 1
    // again; a quit hook run by either of them would have made it 2 or more.
    driver.Restart(RestartKind::AfterKill); // the quit hook never runs
    driver.Restart(RestartKind::AfterKill);
    driver.Step();
    EXPECT_TRUE(driver.LogContains("started with 1"));
    EXPECT_FALSE(driver.LogContains("started with 2"));
    EXPECT_TRUE(std::filesystem::exists(driver.DataFolder()));
}

} // namespace
