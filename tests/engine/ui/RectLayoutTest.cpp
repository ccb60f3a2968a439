// Ui::Rect: size and placement from anchors, pivot and offsets; size-change notifications;
// screen points in a rectangle's local units.
#include "UiFixture.h"

#include "engine/render/Camera.h"

using namespace Engine;
using Ui::Rect;

namespace {

class RectLayout : public EngineTest::UiFixture {};

TEST_F(RectLayout, SizeAndPlacementFollowAnchorsPivotAndOffsets) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 size;     // expected
        Vector2 position; // expected local position (the pivot) in the parent
    };
    // Parent: 400 x 200 with its pivot at its lower-left corner, so a child's local position
    // reads as a distance from that corner.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {100, 50}, {200, 100}},
        {"moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, -20}, {100, 50}, {100, 50}, {210, 80}},
        {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {400, 200}, {200, 100}},
        {"inset", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-30, -20}, {370, 180}, {205, 100}},
        {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {50, 50}, {10, 190}},
        {"band", {.1f, .55f}, {.9f, .85f}, {.5f, .5f}, {0, 0}, {0, 0}, {320, 60}, {200, 140}},
        {"right column", {1, 0}, {1, 1}, {1, .5f}, {0, 0}, {80, 0}, {80, 200}, {400, 100}},
    };
    auto& parent = AddRect("Parent", nullptr, {400, 200});
    parent.pivot = {0, 0};
    auto& child = AddRect("Child", &parent.Object());
    for (const auto& k : cases) {
        child.anchorMin = k.anchorMin;
        child.anchorMax = k.anchorMax;
        child.pivot = k.pivot;
        child.anchoredPosition = k.anchoredPosition;
        child.sizeDelta = k.sizeDelta;
        Ui::Canvas::UpdateAll();
        EXPECT_NEAR(child.Width(), k.size.x, 1e-3) << k.name;
        EXPECT_NEAR(child.Height(), k.size.y, 1e-3) << k.name;
        EXPECT_NEAR(child.Object().localPosition.x, k.position.x, 1e-3) << k.name;
        EXPECT_NEAR(child.Object().localPosition.y, k.position.y, 1e-3) << k.name;
    }
}

TEST_F(RectLayout, OffsetsAreInsetsFromTheAnchoredCorners) {
    auto& parent = AddRect("Parent", nullptr, {1080, 1920});
    auto& inner = AddRect("Inner", &parent.Object());
    inner.Stretch();
    // Left 10 and right 20 (the upper-right offset is negative inside).
    inner.SetOffsetMin({10, inner.OffsetMin().y});
    inner.SetOffsetMax({-20, inner.OffsetMax().y});
    Ui::Canvas::UpdateAll();
    EXPECT_FLOAT_EQ(inner.Width(), 1080 - 30);
    EXPECT_FLOAT_EQ(inner.Height(), 1920);
    EXPECT_EQ(inner.OffsetMin(), (Vector2{10, 0}));
    EXPECT_EQ(inner.OffsetMax(), (Vector2{-20, 0}));
    const LocalRect r = inner.Local();
    const float leftEdge = inner.Object().localPosition.x + r.x; // in the parent, from its pivot
    EXPECT_FLOAT_EQ(leftEdge, -540 + 10);
}

class SizeWatcher : public Component {
public:
    int calls = 0;
    void OnRectSizeChanged() override { ++calls; }
};

TEST_F(RectLayout, SizeChangesAreReportedOnceInTheFrameTheyHappen) {
    auto& parent = AddRect("Parent", nullptr, {500, 1000});
    auto& board = AddRect("Board", &parent.Object());
    board.Stretch();
    auto& watcher = board.Object().AddComponent<SizeWatcher>();
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(watcher.calls, 0) << "a size seen for the first time is no change";
    parent.sizeDelta = {600, 1000}; // the child follows through its anchors
    scene.Frame();
    EXPECT_EQ(watcher.calls, 1);
    scene.Frame();
    board.anchoredPosition = {30, 0}; // moving is no change of size
    scene.Frame();
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_FLOAT_EQ(board.Width(), 600);
}

TEST_F(RectLayout, ScreenPointsConvertToLocalUnitsFromThePivot) {
    // A full-screen rectangle, pivot at its centre, on a 1080 x 1920 screen, and the safe area
    // (0, 100, 1080, 1720): its corners are 100 units in from the bottom and top edges.
    auto& full = AddRect("SafeParent", nullptr);
    full.Stretch();
    Ui::Canvas::UpdateAll();
    Vector2 bottomLeft, topRight;
    ASSERT_TRUE(Rect::ScreenPointToLocalPoint(full, {0, 100}, Camera::Main(), bottomLeft));
    ASSERT_TRUE(Rect::ScreenPointToLocalPoint(full, {1080, 1820}, Camera::Main(), topRight));
    const float w = full.Width(), h = full.Height();
    EXPECT_NEAR(bottomLeft.x + w / 2, 0, 1e-3);   // left inset
    EXPECT_NEAR(w / 2 - topRight.x, 0, 1e-3);     // right inset
    EXPECT_NEAR(h / 2 + bottomLeft.y, 100, 1e-3); // bottom inset
    EXPECT_NEAR(h / 2 - topRight.y, 100, 1e-3);   // top inset

    auto& collapsed = AddRect("Star", nullptr);
    collapsed.Object().localScale = {0, 0, 0};
    Vector2 unused;
    EXPECT_FALSE(Rect::ScreenPointToLocalPoint(collapsed, {10, 10}, nullptr, unused));
}

TEST_F(RectLayout, ScreenRectOfARectangle) {
    auto& r = AddRect("Button", nullptr, {200, 100});
    r.anchoredPosition = {100, 50};
    Ui::Canvas::UpdateAll();
    const RectF s = r.ScreenRect();
    EXPECT_NEAR(s.x, 540 + 100 - 100, 1e-2);
    EXPECT_NEAR(s.y, 960 + 50 - 50, 1e-2);
    EXPECT_NEAR(s.w, 200, 1e-2);
    EXPECT_NEAR(r.WindowRect().y, 1920 - (960 + 50 + 50), 1e-2);
}

} // namespace
