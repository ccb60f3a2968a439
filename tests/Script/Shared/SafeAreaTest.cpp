// Fitting a rectangle to the device's safe area, and the edge setters it uses.
#include "Script/Shared/SafeArea.h"
#include "../View/ViewScene.h"
#include "Script/Shared/RectTransformExtension.h"

#include "engine/device/Device.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

using Engine::RectF;
using Engine::Vector2;
using Engine::Ui::Rect;
using Stackfall::Shared::RectTransformExtension;

namespace {

// Distances inwards from each edge of the parent; zero on all four means the rectangle fills it.
struct Insets {
    float left, right, bottom, top;
};

// OffsetMax is measured from the parent's top-right corner and goes negative as the edge moves
// inwards, so it is negated: a top inset of 100 is an OffsetMax().y of -100.
void ExpectInsets(const Rect& rect, Insets expected, const char* name) {
    EXPECT_NEAR(rect.OffsetMin().x, expected.left, 0.01f) << name << ": left";
    EXPECT_NEAR(-rect.OffsetMax().x, expected.right, 0.01f) << name << ": right";
    EXPECT_NEAR(rect.OffsetMin().y, expected.bottom, 0.01f) << name << ": bottom";
    EXPECT_NEAR(-rect.OffsetMax().y, expected.top, 0.01f) << name << ": top";
}

} // namespace

TEST(SafeArea, FitsTheRectangleToTheSafeArea) {
    struct Case {
        const char* name;
        Vector2 screen;
        RectF safeArea; // pixels, origin bottom-left
        Insets insets;  // reference pixels of the 1080 x 1920 canvas
    };
    // Right and top follow from what the area leaves over. In the third case the right is 1080 -
    // 10 - 1000 = 70 and the top 1920 - 50 - 1800 = 70. On the half-size screen one pixel is two
    // reference pixels, so 50 below and 960 - 50 - 860 = 50 above both become 100.
    const Case cases[] = {
        {"whole screen", {1080, 1920}, {0, 0, 1080, 1920}, {0, 0, 0, 0}},
        {"notch and gesture bar", {1080, 1920}, {0, 100, 1080, 1720}, {0, 0, 100, 100}},
        {"every edge different", {1080, 1920}, {10, 50, 1000, 1800}, {10, 70, 50, 70}},
        {"half-size screen", {540, 960}, {0, 50, 540, 860}, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        Stackfall::Testing::ViewScene v;
        // Screen and safe area are set before the component exists and before the first frame
        // runs, so it never sees another size.
        v.backend.screen = c.screen;
        Engine::Device::SetSafeArea(c.safeArea);
        auto& object = v.scene.CreateObject("Safe", &v.canvas);
        auto& rect = object.AddComponent<Rect>();
        rect.Stretch();
        object.AddComponent<Stackfall::Shared::SafeArea>();
        v.Frames(2);
        ExpectInsets(rect, c.insets, c.name);
        // The safe area belongs to the device, not to the scene, and would carry over into the
        // next case.
        Engine::Device::Reset();
    }
}

TEST(SafeArea, WithoutAParentRectangleNothingHappens) {
    Stackfall::Testing::ViewScene v;
    // The same area gives insets of 100 below and above in the table test, so zeros here come from
    // the missing parent rectangle.
    Engine::Device::SetSafeArea(RectF{0, 100, 1080, 1720});
    auto& object = v.scene.CreateObject("Loose");
    auto& rect = object.AddComponent<Rect>();
    rect.Stretch();
    object.AddComponent<Stackfall::Shared::SafeArea>();
    v.Frames(1);
    ExpectInsets(rect, {0, 0, 0, 0}, "no parent");
    Engine::Device::Reset();
}

TEST(RectTransformExtension, EdgeSettersInsetFromTheParentsEdges) {
    Stackfall::Testing::ViewScene v;
    auto& parent = v.AddRectObject("Parent", {400, 300});
    auto& rect = v.scene.CreateObject("Child", &parent).AddComponent<Rect>();
    // Stretched first, so that the offsets are plain distances from the parent's edges.
    rect.Stretch();
    RectTransformExtension::SetLeft(rect, 10);
    RectTransformExtension::SetRight(rect, 20);
    // 400 - 10 - 20 = 370. The left offset is read after SetRight, to show that setting one edge
    // leaves the opposite one alone.
    EXPECT_FLOAT_EQ(rect.Width(), 370);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 10);
    RectTransformExtension::SetBottom(rect, 5);
    RectTransformExtension::SetTop(rect, 15);
    // 300 - 5 - 15 = 280.
    EXPECT_FLOAT_EQ(rect.Height(), 280);
    ExpectInsets(rect, {10, 20, 5, 15}, "all four");
}
