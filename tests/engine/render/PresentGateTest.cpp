// Which frames a window must draw: the first, any that differs from the one on screen in a
// quad, a texture's pixels or the clear colour, and any after the window lost its picture.
#include "engine/render/PresentGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Engine;

namespace {

TEST(PresentGate, DrawsOnlyWhatDiffersFromTheFrameOnScreen) {
    auto texture = std::make_shared<Texture>(2, 2, "t");
    auto twin = std::make_shared<Texture>(2, 2, "t"); // the same size and name, not the same
    const auto base = [&] {
        DrawList frame;
        frame.clearColor = Color(0.1f, 0.2f, 0.3f);
        frame.AddSolid({0, 0, 100, 100}, Color(1, 0, 0, 0.5f));
        frame.AddTexture(*texture, {10, 10, 20, 20});
        return frame;
    };
    struct Case {
        const char* name;
        std::function<void(DrawList&)> change; // applied to the second frame
        bool drawn;
    };
    const Case cases[] = {
        {"the same frame", [](DrawList&) {}, false},
        {"a quad moved",
         [](DrawList& f) {
             f.AddSolid({0, 0, 1, 1}, Color::White());
         },
         true},
        {"the clear colour", [](DrawList& f) { f.clearColor = Color::Black(); }, true},
        {"another texture in its place",
         [&](DrawList& f) {
             f.Clear();
             f.AddSolid({0, 0, 100, 100}, Color(1, 0, 0, 0.5f));
             f.AddTexture(*twin, {10, 10, 20, 20});
         },
         true},
        {"the texture's pixels", [&](DrawList&) { texture->MarkChanged(); }, true},
        {"a tint",
         [&](DrawList& f) {
             f.Clear();
             f.AddSolid({0, 0, 100, 100}, Color(1, 0, 0, 0.6f));
             f.AddTexture(*texture, {10, 10, 20, 20});
         },
         true},
        {"a rotation",
         [&](DrawList& f) {
             DrawCommand turned = f.Commands()[1];
             turned.rotationDegrees = 90;
             f.Add(turned);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresentGate gate;
        EXPECT_TRUE(gate.ShouldDraw(base())) << "the first frame is always drawn";
        DrawList second = base();
        c.change(second);
        EXPECT_EQ(gate.ShouldDraw(second), c.drawn);
        EXPECT_FALSE(gate.ShouldDraw(second)) << "a frame repeated is not drawn again";
    }
}

TEST(PresentGate, AWindowThatLostItsPictureDrawsTheSameFrameAgain) {
    PresentGate gate;
    DrawList frame;
    frame.AddSolid({0, 0, 5, 5}, Color::White());
    ASSERT_TRUE(gate.ShouldDraw(frame));
    gate.Invalidate();
    EXPECT_TRUE(gate.ShouldDraw(frame));
    EXPECT_FALSE(gate.ShouldDraw(frame));
}

} // namespace
