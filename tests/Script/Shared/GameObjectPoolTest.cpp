// The fixed pool: hand-out order, recycling when everything is in use, the in-use listing, a
// hidden parent, and templates that cannot fill a slot.
#include "Script/Shared/GameObjectPool.h"
#include "../View/ViewScene.h"

#include "Script/Shared/ArgumentOutOfRangeError.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::SceneObject;
using Stackfall::Shared::GameObjectPool;

namespace {

// Counts how often its object has been shown.
class Probe : public Engine::Component {
public:
    // Showing an item that is already active changes nothing here, so a rise in the count proves
    // the pool switched it off and on again.
    void OnEnable() override { ++shown; }
    int shown = 0;
};

// With an effect, playOnEnable is off so that being shown starts no particles. Whether an effect
// is running then depends on the Emit and Clear calls of the test alone.
Engine::ObjectTemplate ProbeTemplate(bool withEffect = false) {
    return {"Probe", [withEffect](SceneObject& o) {
                o.AddComponent<Probe>();
                if (withEffect)
                    o.AddComponent<Engine::ParticleEffect>().playOnEnable = false;
            }};
}

std::vector<Probe*> Listed(const GameObjectPool<Probe>& pool) {
    return Stackfall::Testing::ViewScene::InUse(&pool);
}

class GameObjectPoolTest : public ::testing::Test {
protected:
    Stackfall::Testing::ViewScene view;
    // Declared after view, because its initializer creates the object in view's scene.
    SceneObject& parent = view.scene.CreateObject("Parent");
};

} // namespace

TEST_F(GameObjectPoolTest, HandsOutInSlotOrderThenTakesBackSlotZero) {
    GameObjectPool<Probe> pool(ProbeTemplate(), 3, &parent);
    const auto& items = pool.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(parent.ChildCount(), 3u);
    EXPECT_TRUE(Listed(pool).empty()) << "every item starts hidden";

    // Hiding everything in an untouched pool must not move the starting point: the next request
    // still gets slot 0.
    pool.DeactivateAll();
    EXPECT_EQ(pool.GetAndActivate(), items[0]);
    EXPECT_EQ(pool.GetAndActivate(), items[1]);
    EXPECT_EQ(Listed(pool), (std::vector<Probe*>{items[0], items[1]}));
    EXPECT_EQ(pool.GetAndActivate(), items[2]);

    // Taken as a difference, since slot 0 has been shown before this point and only the restart is
    // to be counted.
    const int shownBefore = items[0]->shown;
    EXPECT_EQ(pool.GetAndActivate(), items[0]) << "all in use, no effects: slot 0";
    EXPECT_EQ(items[0]->shown, shownBefore + 1) << "restarted: switched off and on";
    EXPECT_TRUE(items[0]->Object().ActiveSelf());

    pool.DeactivateAll();
    EXPECT_TRUE(Listed(pool).empty());
    EXPECT_EQ(pool.GetAndActivate(), items[0]);
}

TEST_F(GameObjectPoolTest, AllInUseRestartsTheFirstFinishedEffect) {
    // Four slots, all in use after the loop below, so the fifth request has to recycle one.
    GameObjectPool<Probe> pool(ProbeTemplate(true), 4, &parent);
    const auto& items = pool.Items();
    for (int i = 0; i < 4; ++i)
        pool.GetAndActivate();
    // Three particles each make every effect count as running. Clearing slots 2 and 3 then leaves
    // two finished ones, and the answer has to be the lower slot, 2, not slot 0 as in a pool
    // without effects.
    for (Probe* item : items)
        item->GetComponent<Engine::ParticleEffect>()->Emit(3);
    items[2]->GetComponent<Engine::ParticleEffect>()->Clear();
    items[3]->GetComponent<Engine::ParticleEffect>()->Clear();

    const int shownBefore = items[2]->shown;
    EXPECT_EQ(pool.GetAndActivate(), items[2]);
    EXPECT_EQ(items[2]->shown, shownBefore + 1);
}

TEST_F(GameObjectPoolTest, WhileTheParentIsHiddenEveryItemCountsAsFree) {
    GameObjectPool<Probe> pool(ProbeTemplate(), 3, &parent);
    const auto& items = pool.Items();
    pool.GetAndActivate();
    // Slot 0 stays switched on itself but is no longer visible through its parent. The search for
    // a free slot goes by that visibility, so both requests stop at slot 0 instead of moving on to
    // slot 1.
    parent.SetActive(false);
    EXPECT_EQ(pool.GetAndActivate(), items[0]);
    EXPECT_EQ(pool.GetAndActivate(), items[0]);
    // The listing still names slot 0 under the hidden parent, so it does not share the free-slot
    // test of GetAndActivate.
    EXPECT_EQ(Listed(pool), std::vector<Probe*>{items[0]});
}

TEST_F(GameObjectPoolTest, EmptyPoolWarnsOnEveryRequest) {
    GameObjectPool<Probe> pool(ProbeTemplate(), 0, &parent);
    Engine::Log::ClearCaptured();
    EXPECT_EQ(pool.GetAndActivate(), nullptr);
    EXPECT_EQ(pool.GetAndActivate(), nullptr);
    const Engine::LogLine warning{Engine::LogLevel::Warning, "No hay instancias libres de Probe"};
    // Compared as a whole list: exactly one warning for each of the two requests, and nothing else
    // logged.
    EXPECT_EQ(Engine::Log::Captured(), (std::vector<Engine::LogLine>{warning, warning}));
}

TEST_F(GameObjectPoolTest, TemplateWithoutTheComponentLeavesEmptySlots) {
    const Engine::ObjectTemplate bare{"Bare", [](SceneObject&) {}};
    // Cleared before the pool is built, because the errors come from the constructor, one for each
    // of the two slots.
    Engine::Log::ClearCaptured();
    GameObjectPool<Probe> pool(bare, 2, &parent);
    const Engine::LogLine error{Engine::LogLevel::Error, "Prefab Bare no tiene componente Probe"};
    EXPECT_EQ(Engine::Log::Captured(), (std::vector<Engine::LogLine>{error, error}));
    EXPECT_EQ(pool.Items(), (std::vector<Probe*>{nullptr, nullptr}));
    // The slot is null, yet the object made from the template is still a child of the parent.
    EXPECT_FALSE(parent.Child(0).ActiveSelf()) << "a half-made instance stays hidden";

    Engine::Log::ClearCaptured();
    EXPECT_EQ(pool.GetAndActivate(), nullptr) << "an empty slot 0 yields nothing";
    EXPECT_TRUE(Engine::Log::Captured().empty()) << "the pool has slots, so no warning";
    // Both slots are null here, so hiding and listing have to step over them.
    pool.DeactivateAll();
    EXPECT_TRUE(Listed(pool).empty());
}

TEST_F(GameObjectPoolTest, NegativeSizeIsRejected) {
    try {
        GameObjectPool<Probe> pool(ProbeTemplate(), -1, &parent);
        // Reached only if the constructor returns normally.
        FAIL() << "no error";
    } catch (const Stackfall::Shared::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "size");
        EXPECT_EQ(e.ActualValue(), "-1");
    }
    // The size is checked before the first instance is made, so the parent gains no child.
    EXPECT_EQ(parent.ChildCount(), 0u);
}
