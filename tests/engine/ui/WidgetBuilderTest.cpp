// Ui::WidgetBuilder: where its placements put a child in its parent, and that building on an
// object that already has a rectangle places that rectangle rather than adding a second one.
#include "UiFixture.h"

#include "engine/ui/WidgetBuilder.h"

#include <vector>

using namespace Engine;
using Ui::WidgetBuilder;

namespace {

class WidgetBuilding : public EngineTest::UiFixture {};

TEST_F(WidgetBuilding, PlacementsPutTheChildWhereTheyName) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*place)(WidgetBuilder&);
        RectF expected; // in the parent, from its lower-left corner
    };
    // The parent is 400 x 200. The span runs from (.25, .5) to (.75, 1), so it starts at (100,
    // 100) and is 200 x 100. The centred one has its middle at (210, 80), less half of 60 x 40,
    // which gives (180, 60). The top edge case is 400 - 40 = 360 wide and starts at 20; its top is
    // at 200 - 30 = 170, so its bottom is at 120.
    const Case cases[] = {
        {"fill", [](WidgetBuilder& w) { w.Fill(); }, {0, 0, 400, 200}},
        {"fill inset", [](WidgetBuilder& w) { w.Fill(12); }, {12, 12, 376, 176}},
        {"span",
         [](WidgetBuilder& w) {
             w.Span({.25f, .5f}, {.75f, 1});
         },
         {100, 100, 200, 100}},
        {"centred",
         [](WidgetBuilder& w) {
             w.Centred({10, -20}, {60, 40});
         },
         {180, 60, 60, 40}},
        {"top edge",
         [](WidgetBuilder& w) {
             w.Place({0, 1}, {1, 1}, {.5f, 1}, {0, -30}, {-40, 50});
         },
         {20, 120, 360, 50}},
    };
    auto& parent = AddRect("Parent", nullptr, {400, 200});
    // With the pivot in the lower-left corner, a child's local position reads as a distance from
    // that corner, as the expected values do.
    parent.pivot = {0, 0};
    for (const auto& k : cases) {
        WidgetBuilder widget(parent.Object(), k.name);
        k.place(widget);
        // The placements only set anchors and offsets; the position and size read below are worked
        // out here.
        Ui::Canvas::UpdateAll();
        const Ui::Rect& rect = widget.GetRect();
        const LocalRect local = rect.Local();
        const Vector3 at = rect.Object().localPosition;
        // The local position is the child's pivot, and adding the rectangle's own corner gives its
        // left edge whichever pivot the placement chose.
        EXPECT_NEAR(at.x + local.x, k.expected.x, 1e-3) << k.name;
        EXPECT_NEAR(at.y + local.y, k.expected.y, 1e-3) << k.name;
        EXPECT_NEAR(local.w, k.expected.w, 1e-3) << k.name;
        EXPECT_NEAR(local.h, k.expected.h, 1e-3) << k.name;
    }
}

TEST_F(WidgetBuilding, AnObjectWithARectangleKeepsItsOne) {
    auto& existing = AddRect("Button");
    WidgetBuilder widget(existing.Object());
    widget.Centred({5, 5}, {30, 30}).AddImage();
    // Addresses are compared, so an equal but separate rectangle would not pass.
    EXPECT_EQ(&widget.GetRect(), &existing);
    EXPECT_EQ(existing.sizeDelta, (Vector2{30, 30}));
    std::vector<Ui::Rect*> rects;
    existing.Object().GetComponents(rects);
    EXPECT_EQ(rects.size(), 1u);
}

} // namespace
