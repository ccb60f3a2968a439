// The order of lifecycle hooks, recorded the way a scene-tree test does it: a fixture
// component appends "Hook Id" to a list while the test steps frames by hand.
#include "../testing/FakeBackend.h"
#include "Recorder.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Engine;
using EngineTest::CallLog;
using EngineTest::Recorder;

namespace {

// Steps a scene by hand and compares the hooks its components received with the exact list
// expected. Recorder components append to the shared log, and Take hands that log over and empties
// it, so each comparison covers what happened since the previous Take. Objects are made either
// inside Build, which holds back waking, or directly, which wakes them at once. Scene.Frame then
// runs the starts, updates, late updates and any destruction that is due. The later tests use the
// same fixture for cloning, reparenting, scene changes and sibling order.
class Lifecycle : public ::testing::Test {
protected:
    CallLog log; // outlives the scene, whose teardown still records
    EngineTest::FakeBackend backend;
    Scene scene{backend};

    Recorder& Add(SceneObject& o, const std::string& id) {
        return o.AddComponent<Recorder>(log, id);
    }
    // The exchange leaves an empty log behind, so hooks never carry over into the next comparison.
    CallLog Take() { return std::exchange(log, {}); }
};

TEST_F(Lifecycle, BuiltSceneWakesInCreationOrderThenStartsAndUpdates) {
    scene.Build([&] {
        auto& parent = scene.CreateObject("P");
        Add(parent, "P");
        Add(parent.CreateChild("C"), "C");
        EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";
    });
    EXPECT_EQ(Take(), (CallLog{"Awake P", "OnEnable P", "Awake C", "OnEnable C"}));
    scene.Frame();
    // Hooks run phase by phase across the scene, not object by object: both Starts come before the
    // first Update, and both Updates before the first LateUpdate.
    EXPECT_EQ(Take(), (CallLog{"Start P", "Start C", "Update P", "Update C", "LateUpdate P",
                               "LateUpdate C"}));
    scene.Frame();
    EXPECT_EQ(Take(), (CallLog{"Update P", "Update C", "LateUpdate P", "LateUpdate C"}));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    auto& maker = Add(scene.CreateObject("M"), "M");
    scene.Frame();
    Take();
    maker.onUpdate = [&] {
        maker.onUpdate = nullptr;
        Add(scene.CreateObject("N"), "N");
    };
    scene.Frame();
    // N wakes inside M's Update, yet gets no Update or LateUpdate in this frame because it has not
    // started.
    EXPECT_EQ(Take(), (CallLog{"Update M", "Awake N", "OnEnable N", "LateUpdate M"}));
    scene.Frame();
    // The pending Start runs before any Update of the frame, even that of the older M.
    EXPECT_EQ(Take(), (CallLog{"Start N", "Update M", "Update N", "LateUpdate M", "LateUpdate N"}));
}

TEST_F(Lifecycle, InstantiateWakesTheWholeTemplateAfterItIsBuilt) {
    ObjectTemplate tmpl{"Card", [&](SceneObject& o) {
                            Add(o, "Card");
                            Add(o.CreateChild("Face"), "Face");
                            // The child and both components exist by now, but hooks are held until
                            // the build function returns.
                            EXPECT_TRUE(log.empty());
                        }};
    auto& parent = scene.CreateObject("Table");
    SceneObject& card = Instantiate(tmpl, &parent);
    EXPECT_EQ(card.Name(), "Card");
    EXPECT_EQ(card.Parent(), &parent);
    EXPECT_EQ(Take(), (CallLog{"Awake Card", "OnEnable Card", "Awake Face", "OnEnable Face"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    auto& o = scene.CreateObject("O");
    // Deactivated before the component is added, as adding one to an active object would wake it
    // immediately.
    o.SetActive(false);
    Add(o, "O");
    scene.Frame();
    EXPECT_TRUE(Take().empty()) << "an inactive object neither wakes nor starts";
    o.SetActive(true);
    EXPECT_EQ(Take(), (CallLog{"Awake O", "OnEnable O"}));
    o.SetActive(false);
    o.SetActive(true);
    // Later activations bring only the enable and disable pair; Awake is not repeated.
    EXPECT_EQ(Take(), (CallLog{"OnDisable O", "OnEnable O"}));
    scene.Frame();
    // Start was still owed after the toggling and runs once, in the first frame that finds the
    // object active.
    EXPECT_EQ(Take(), (CallLog{"Start O", "Update O", "LateUpdate O"}));
}

TEST_F(Lifecycle, ActiveSelfAndActiveInHierarchy) {
    auto& a = scene.CreateObject("A");
    auto& b = a.CreateChild("B");
    auto& c = b.CreateChild("C");
    Add(c, "C");
    struct Case {
        bool a, b, c;
        bool cInHierarchy;
    };
    // The last column is a && b && c: the object counts as active only if it and both ancestors
    // are switched on.
    const Case cases[] = {{true, true, true, true},    {false, true, true, false},
                          {true, false, true, false},  {true, true, false, false},
                          {false, false, true, false}, {true, true, true, true}};
    for (const auto& k : cases) {
        a.SetActive(k.a);
        b.SetActive(k.b);
        c.SetActive(k.c);
        EXPECT_EQ(c.ActiveSelf(), k.c);
        EXPECT_EQ(c.ActiveInHierarchy(), k.cInHierarchy) << k.a << k.b << k.c;
        EXPECT_EQ(c.GetComponent<Recorder>()->IsActiveAndEnabled(), k.cInHierarchy);
    }
    // Hooks come in pairs: every state change of c, and nothing else.
    const CallLog calls = Take();
    // Setting the flags one by one makes c briefly active between cases, for example when a is
    // switched on before b is switched off. That gives 4 enables and 3 disables; the extra enable
    // is there because c ends active.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnEnable C"),
              std::count(calls.begin(), calls.end(), "OnDisable C") + 1);
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButKeepsItsObjectActive) {
    auto& r = Add(scene.CreateObject("O"), "O");
    scene.Frame();
    Take();
    r.SetEnabled(false);
    scene.Frame();
    r.SetEnabled(true);
    scene.Frame();
    // The frame spent disabled adds nothing between the two hooks, and enabling again does not
    // bring a second Start.
    EXPECT_EQ(Take(), (CallLog{"OnDisable O", "OnEnable O", "Update O", "LateUpdate O"}));
    EXPECT_TRUE(r.Object().ActiveInHierarchy());
}

TEST_F(Lifecycle, DestroyRunsAtTheEndOfTheFrameChildrenFirst) {
    auto& parent = scene.CreateObject("P");
    auto& killer = Add(parent, "P");
    auto& child = parent.CreateChild("C");
    Add(child, "C");
    scene.Frame();
    Take();
    // Destroy only records the request here; the parent and child both finish the frame's updates.
    killer.onUpdate = [&] { Destroy(parent); };
    scene.Frame();
    // Destruction makes two passes, each with children first: OnDisable for the whole subtree,
    // then OnDestroy.
    EXPECT_EQ(Take(), (CallLog{"Update P", "Update C", "LateUpdate P", "LateUpdate C",
                               "OnDisable C", "OnDisable P", "OnDestroy C", "OnDestroy P"}));
    EXPECT_EQ(scene.Find("P"), nullptr);
    scene.Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(scene.AllComponents().empty());
}

TEST_F(Lifecycle, DestroyingOneObjectTwiceOrWithItsParentIsHarmless) {
    auto& parent = scene.CreateObject("P");
    auto& child = parent.CreateChild("C");
    Add(child, "C");
    Take();
    Destroy(child);
    Destroy(parent);
    Destroy(child);
    scene.Frame();
    // Three overlapping requests still give one OnDisable and one OnDestroy, after the child has
    // had its normal first frame.
    EXPECT_EQ(Take(),
              (CallLog{"Start C", "Update C", "LateUpdate C", "OnDisable C", "OnDestroy C"}));
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsForItsTime) {
    auto& o = scene.CreateObject("O");
    Add(o, "O");
    // Counted from clock 0, as no frame has run yet. The 30th frame reads 29/60, about 0.483, and
    // is still too early; the 31st reads 0.5.
    Destroy(o, 0.5f);
    for (int frame = 0; frame < 29; ++frame)
        scene.Frame(); // clock 0 .. 28/60
    EXPECT_NE(scene.Find("O"), nullptr);
    scene.Frame(); // 29/60
    scene.Frame(); // 30/60 = 0.5
    EXPECT_EQ(scene.Find("O"), nullptr);
}

TEST_F(Lifecycle, ApplicationEventsReachActiveEnabledComponents) {
    Add(scene.CreateObject("On"), "On");
    auto& off = scene.CreateObject("Off");
    Add(off, "Off");
    off.SetActive(false);
    // Drops the waking hooks and the OnDisable of Off, so the comparison holds just this frame.
    Take();
    backend.queued = {AppEvent::Pause, AppEvent::Resume, AppEvent::FocusLost, AppEvent::Quit};
    scene.Frame();
    // Queued events are delivered before the frame's Start, so a component hears them even if it
    // has not started. Quit does not cut the frame short.
    const CallLog expected{"Pause On", "Resume On", "FocusLost On", "Quit On",
                           "Start On", "Update On", "LateUpdate On"};
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(scene.QuitRequested());
}

TEST_F(Lifecycle, FailingHookIsLoggedAndTheFrameGoesOn) {
    auto& bad = Add(scene.CreateObject("Bad"), "Bad");
    Add(scene.CreateObject("Good"), "Good");
    // Recorder notes the hook before running this, so the exception comes after the entry is in
    // the log.
    bad.onUpdate = [] { throw std::runtime_error("boom"); };
    Log::ClearCaptured();
    scene.Frame();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Update of Bad failed: boom"));
    // Good still receives the last hook of the frame, although Bad failed earlier in it.
    EXPECT_EQ(log.back(), "LateUpdate Good");
}

TEST_F(Lifecycle, SceneTeardownDisablesAllBeforeDestroyingAny) {
    // This scene is separate from the fixture's, so it can be torn down in mid-test while the log
    // stays readable.
    auto backend2 = std::make_unique<EngineTest::FakeBackend>();
    auto inner = std::make_unique<Scene>(*backend2);
    Recorder* first = &inner->CreateObject("A").AddComponent<Recorder>(log, "A");
    auto& second = inner->CreateObject("B").AddComponent<Recorder>(log, "B");
    // B's OnDestroy reads A: it must still be there.
    second.onDestroy = [&] { log.push_back("B sees " + first->Object().Name()); };
    inner.reset();
    // Both objects are disabled before either gets OnDestroy. A's hook has already run when B
    // reads its name, so the objects themselves must outlive the whole round of hooks.
    EXPECT_EQ(Take(), (CallLog{"Awake A", "OnEnable A", "Awake B", "OnEnable B", "OnDisable A",
                               "OnDisable B", "OnDestroy A", "OnDestroy B", "B sees A"}));
}

TEST_F(Lifecycle, ChangeSceneKeepsOnlyKeptObjects) {
    auto& kept = scene.CreateObject("Kept");
    kept.KeepAcrossScenes();
    Add(scene.CreateObject("Old"), "Old");
    // The change takes effect within the call: the lookups below need no frame in between.
    scene.ChangeScene([&] { scene.CreateObject("New"); });
    EXPECT_NE(scene.Find("Kept"), nullptr);
    EXPECT_NE(scene.Find("New"), nullptr);
    EXPECT_EQ(scene.Find("Old"), nullptr);
}

TEST_F(Lifecycle, CloneCopiesCopyableComponentsAndChildren) {
    auto& original = scene.CreateObject("Spark");
    original.localPosition = {1, 2, 0};
    Add(original, "Spark");
    original.CreateChild("Glow").SetActive(false);
    Take();
    SceneObject& copy = Instantiate(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.localPosition, (Vector3{1, 2, 0}));
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    ASSERT_EQ(copy.ChildCount(), 1u);
    EXPECT_FALSE(copy.Child(0).ActiveSelf());
    // The copied Recorder carries the same log pointer and id, so the clone reports under the
    // original's name. The original's own hooks were dropped by the Take above.
    EXPECT_EQ(Take(), (CallLog{"Awake Spark", "OnEnable Spark"}));
}

TEST_F(Lifecycle, ReparentingKeepsWorldPlacementAndFollowsActivity) {
    auto& left = scene.CreateObject("L");
    left.localPosition = {10, 0, 0};
    auto& right = scene.CreateObject("R");
    right.localPosition = {-5, 0, 0};
    right.localScale = {2, 2, 1};
    right.SetActive(false);
    auto& item = left.CreateChild("I");
    item.localPosition = {1, 1, 0};
    Add(item, "I");
    // By default the world position is kept and the local one recomputed: 10 + 1 = 11 in the world
    // becomes (11 + 5) / 2 = 8 under the right parent, and y becomes 1 / 2 = 0.5.
    item.SetParent(&right);
    EXPECT_EQ(item.WorldPosition(), (Vector3{11, 1, 0}));
    EXPECT_EQ(item.localPosition, (Vector3{8, 0.5f, 0}));
    EXPECT_FALSE(item.ActiveInHierarchy());
    // Passing false keeps the local position instead, so the item moves in the world.
    item.SetParent(&left, false);
    EXPECT_EQ(item.localPosition, (Vector3{8, 0.5f, 0}));
    EXPECT_TRUE(item.ActiveInHierarchy());
    left.SetParent(&item); // a cycle: refused
    EXPECT_EQ(left.Parent(), nullptr);
    // One disable under the inactive parent and one enable on the way back; the refused cycle
    // causes no hooks.
    EXPECT_EQ(Take(), (CallLog{"Awake I", "OnEnable I", "OnDisable I", "OnEnable I"}));
}

TEST_F(Lifecycle, SiblingOrderCanBeChanged) {
    auto& p = scene.CreateObject("P");
    for (const char* n : {"a", "b", "c", "d"})
        p.CreateChild(n);
    auto names = [&] {
        std::string s;
        for (const auto& c : p.Children())
            s += c->Name();
        return s;
    };
    p.Child(0).SetAsLastSibling();
    EXPECT_EQ(names(), "bcda");
    // The index is the final position: a leaves the end of bcda and lands in slot 1, which gives
    // bacd.
    p.Child(3).SetSiblingIndex(1);
    EXPECT_EQ(names(), "bacd");
    p.Child(2).SetAsFirstSibling();
    EXPECT_EQ(names(), "cbad");
    EXPECT_EQ(p.FindChild("a")->SiblingIndex(), 2u);
}

} // namespace
