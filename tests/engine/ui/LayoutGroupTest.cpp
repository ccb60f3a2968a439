// Vertical and horizontal layout groups: sibling order, spacing, padding, alignment, the cross
// axis, fitting to content, and a rebuild that takes effect in the same frame.
#include "UiFixture.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VerticalLayout.h"

using namespace Engine;
using Ui::Rect;

namespace {

class LayoutGroups : public EngineTest::UiFixture {
protected:
    // Top edge and left edge of a child, measured from its parent's top-left corner (down and
    // right positive).
    static Vector2 TopLeftOf(const Rect& child) {
        // The child must have a parent rectangle, since the pointer is used without a check.
        const Rect& parent = *child.ParentRect();
        const LocalRect p = parent.Local();
        const LocalRect c = child.Local();
        // The local position is where the child's pivot lies, counted from the parent's pivot, and
        // Local gives each rectangle's lower-left corner from its own pivot. Adding the two gives
        // the child's edges in the parent's units. With a parent 400 high and its pivot at the
        // centre, the parent's top is at 200; a child whose top is at 195 gives 200 - 195 = 5.
        const Vector3 at = child.Object().localPosition;
        return {at.x + c.x - p.x, (p.y + p.h) - (at.y + c.y + c.h)};
    }
};

TEST_F(LayoutGroups, VerticalStacksChildrenInSiblingOrder) {
    struct Case {
        const char* name;
        TextAlign alignment;
        bool controlWidth;
        std::vector<Vector2> expected; // top-left of each child
        float expectedWidth;           // of the first child
    };
    // The children are 50, 30 and 80 high, which with two gaps of 10 makes 180. From the top they
    // start at 5, 5 + 50 + 10 = 65 and 65 + 30 + 10 = 105. Lower alignment starts at 400 - 5 - 180
    // = 215, and the middle at 5 + (390 - 180) / 2 = 110. Across, 380 is left between the
    // paddings, so a centred width of 100 starts at 10 + 140 = 150 and one of 150 at 125.
    const Case cases[] = {
        {"upper left", TextAlign::UpperLeft, false, {{10, 5}, {10, 65}, {10, 105}}, 100},
        {"upper centre", TextAlign::UpperCenter, false, {{150, 5}, {125, 65}, {150, 105}}, 100},
        {"lower right", TextAlign::LowerRight, false, {{290, 215}, {240, 275}, {290, 315}}, 100},
        {"controlled width", TextAlign::MiddleCenter, true, {{10, 110}, {10, 170}, {10, 210}}, 380},
    };
    auto& group = AddRect("Buttons", nullptr, {400, 400});
    auto& layout = group.Object().AddComponent<Ui::VerticalLayout>();
    layout.padding = {10, 10, 5, 5};
    layout.spacing = 10;
    auto& a = AddRect("A", &group.Object(), {100, 50});
    auto& b = AddRect("B", &group.Object(), {150, 30});
    auto& c = AddRect("C", &group.Object(), {100, 80});
    auto& hidden = AddRect("Hidden", &group.Object(), {100, 500});
    // At 500 high it would push the others far out of place if it still counted.
    hidden.Object().SetActive(false); // left out of the layout
    for (const auto& k : cases) {
        layout.childAlignment = k.alignment;
        layout.controlChildWidth = k.controlWidth;
        // A rebuild with controlled width resizes the children, so their widths are put back
        // before each case; the cases then don't depend on their order.
        for (auto* r : {&a, &c})
            r->sizeDelta.x = 100;
        b.sizeDelta.x = 150;
        Ui::Layout::RebuildNow(group);
        const Rect* rects[] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            const Vector2 at = TopLeftOf(*rects[i]);
            const float x = k.controlWidth ? 10 : k.expected[static_cast<std::size_t>(i)].x;
            EXPECT_NEAR(at.x, x, 1e-3) << k.name << " child " << i;
            EXPECT_NEAR(at.y, k.expected[static_cast<std::size_t>(i)].y, 1e-3) << k.name << i;
        }
        EXPECT_FLOAT_EQ(a.Width(), k.expectedWidth) << k.name;
    }
    // C is 80 high and now comes first at 5, which puts A at 5 + 80 + 10 = 95.
    c.Object().SetAsFirstSibling(); // order follows the siblings
    layout.childAlignment = TextAlign::UpperLeft;
    layout.controlChildWidth = false;
    Ui::Layout::RebuildNow(group);
    EXPECT_NEAR(TopLeftOf(c).y, 5, 1e-3);
    EXPECT_NEAR(TopLeftOf(a).y, 95, 1e-3);
}

TEST_F(LayoutGroups, HorizontalRunsLeftToRightAndFitsItsWidth) {
    // The width of 10 is only a start: fitting to content has to replace it with 350.
    auto& row = AddRect("Stars", nullptr, {10, 150});
    auto& layout = row.Object().AddComponent<Ui::HorizontalLayout>();
    layout.spacing = 20;
    layout.padding = {5, 5, 0, 0};
    layout.fitToContent = true;
    layout.childAlignment = TextAlign::MiddleLeft;
    for (const char* name : {"Star1", "Star2", "Star3"})
        AddRect(name, &row.Object(), {100, 100});
    Ui::Layout::RebuildNow(row);
    EXPECT_FLOAT_EQ(row.Width(), 5 + 100 * 3 + 20 * 2 + 5);
    const auto& stars = row.Object().Children();
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector2 at = TopLeftOf(*stars[i]->GetComponent<Rect>());
        // Each star starts one width and one gap after the one before, 100 + 20, giving 5, 125 and
        // 245.
        EXPECT_NEAR(at.x, 5 + 120 * static_cast<float>(i), 1e-3);
        EXPECT_NEAR(at.y, 25, 1e-3); // middle of 150
    }
}

TEST_F(LayoutGroups, NestedFittingGroupsTakeTheirFinalSizeInOneRebuild) {
    // A dialog whose panel grows with its button list, the way a menu is built in one frame.
    auto& panel = AddRect("Panel", nullptr, {600, 0});
    auto& panelLayout = panel.Object().AddComponent<Ui::VerticalLayout>();
    panelLayout.fitToContent = true;
    panelLayout.padding = {0, 0, 20, 20};
    AddRect("Title", &panel.Object(), {600, 100});
    auto& buttons = AddRect("Buttons", &panel.Object(), {600, 0});
    auto& buttonsLayout = buttons.Object().AddComponent<Ui::VerticalLayout>();
    buttonsLayout.fitToContent = true;
    buttonsLayout.spacing = 10;
    // This frame lays the dialog out while the button list is still empty, so the rebuild below
    // has to replace sizes that were already worked out.
    scene.Frame();
    for (int i = 0; i < 3; ++i)
        AddRect("Button", &buttons.Object(), {500, 80});
    // Only the outer panel is rebuilt by name. Its height depends on the inner list's, so the list
    // must be sized first: 3 * 80 + 2 * 10 = 260, then 20 + 100 + 260 + 20 = 400. Sizing the panel
    // first would leave it too short until another rebuild.
    Ui::Layout::RebuildNow(panel);
    EXPECT_FLOAT_EQ(buttons.Height(), 3 * 80 + 2 * 10);
    EXPECT_FLOAT_EQ(panel.Height(), 20 + 100 + 260 + 20);
}

} // namespace
