// What of a frame a window keeps in its still layer's picture, when it draws that picture anew,
// and that the picture and the rest drawn over it give the very pixels of the frame drawn whole.
#include "engine/render/StillLayer.h"
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr Vector2 Screen{100, 80};
using Use = StillLayer::Use;

DrawCommand Solid(RectF dst, Color color, bool still) {
    DrawCommand c;
    c.dst = dst;
    c.color = color;
    c.still = still;
    return c;
}

// A picture behind everything, a moving quad, and after it a still panel that keeps clear of
// it and a still label over it.
struct Scene {
    std::shared_ptr<Texture> picture = [] {
        auto t = std::make_shared<Texture>(10, 8, "picture");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                t->At(x, y) = {std::uint8_t(20 * x), std::uint8_t(30 * y), 90, 255};
        t->MarkChanged();
        return t;
    }();
    float movingX = 10;
    Color panel = Color(0.2f, 0.4f, 0.9f, 0.6f);

    DrawList Frame() const {
        DrawList f;
        f.clearColor = Color(0.1f, 0.1f, 0.1f);
        DrawCommand back;
        back.texture = picture.get();
        back.src = {0, 0, 10, 8};
        back.dst = {0, 0, Screen.x, Screen.y};
        back.still = true;
        f.Add(back);
        f.Add(Solid({movingX, 10, 12, 12}, Color(1, 0, 0, 0.7f), false));
        f.Add(Solid({60.5f, 40.25f, 30, 30}, panel, true));        // clear of the moving quad
        f.Add(Solid({14, 14, 20, 5}, Color(1, 1, 1, 0.5f), true)); // over it
        return f;
    }
};

TEST(StillLayer, KeepsTheUnchangedBottomAndTheStillQuadsClearOfWhatMoves) {
    Scene scene;
    StillLayer layers;
    layers.Split(scene.Frame(), Screen);
    scene.movingX = 11;
    layers.Split(scene.Frame(), Screen);
    const auto& layer = layers.Layer().Commands();
    ASSERT_EQ(layer.size(), 2u);
    EXPECT_EQ(layer[0].texture, scene.picture.get());
    EXPECT_EQ(layer[1].dst.x, 60.5f);
    ASSERT_EQ(layers.Over().size(), 2u);
    EXPECT_EQ(layers.Over()[0].dst.x, 11) << "the moving quad";
    EXPECT_EQ(layers.Over()[1].dst.x, 14) << "the label over it stays after it";
}

TEST(StillLayer, DrawsThePictureAnewOnlyOnceAChangedLayerHoldsStill) {
    Scene scene;
    StillLayer layers;
    struct Step {
        const char* what;
        std::function<void()> change;
        Use use;
    };
    // The moving quad moves in every frame.
    const Step steps[] = {
        {"the first frame", [] {}, Use::None},
        {"the same layer a frame later", [] {}, Use::Redraw},
        {"only what moves moved", [] {}, Use::Keep},
        {"a still quad changed", [&] { scene.panel.a = 0.8f; }, Use::None},
        {"back as the picture holds it", [&] { scene.panel.a = 0.6f; }, Use::Keep},
        {"the picture's pixels changed", [&] { scene.picture->MarkChanged(); }, Use::None},
        {"held still since", [] {}, Use::Redraw},
        {"the window lost the picture", [&] { layers.Invalidate(); }, Use::Redraw},
        {"kept since", [] {}, Use::Keep},
    };
    for (const Step& step : steps) {
        step.change();
        scene.movingX += 1;
        EXPECT_EQ(layers.Split(scene.Frame(), Screen), step.use) << step.what;
    }
    // A resized window draws its new layer once it holds still.
    EXPECT_EQ(layers.Split(scene.Frame(), {200, 160}), Use::None);
}

TEST(StillLayer, ALayerOfLessThanAScreenIsNotWorthAPicture) {
    DrawList frame;
    frame.Add(Solid({0, 0, 50, 80}, Color::White(), true)); // half the screen
    frame.Add(Solid({60, 10, 5, 5}, Color(1, 0, 0, 1), false));
    StillLayer layers;
    layers.Split(frame, Screen);
    EXPECT_EQ(layers.Split(frame, Screen), Use::None);
    EXPECT_EQ(layers.Layer().Size(), 2u) << "both unchanged, both in the layer";
}

TEST(StillLayer, ThePictureAndTheRestOverItGiveThePixelsOfTheWholeFrame) {
    Scene scene;
    StillLayer layers;
    for (float x : {10.0f, 11.3f, 47.6f}) {
        scene.movingX = x;
        const DrawList frame = scene.Frame();
        if (layers.Split(frame, Screen) == Use::None)
            continue;
        Texture whole(int(Screen.x), int(Screen.y)), layered(int(Screen.x), int(Screen.y));
        SoftwareRasterizer::Draw(frame, whole);
        SoftwareRasterizer::Draw(layers.Layer(), layered);
        for (const auto& c : layers.Over())
            SoftwareRasterizer::DrawQuad(c, layered);
        EXPECT_TRUE(whole.Pixels() == layered.Pixels()) << "moving quad at " << x;
    }
}

// Whether two quads may trade places rests on these boxes: each must hold every pixel its quad
// draws, and stay close to it.
TEST(StillLayer, APixelBoxHoldsEveryPixelItsQuadDraws) {
    struct Case {
        RectF dst;
        float degrees;
    };
    const Case cases[] = {
        {{10, 20, 30, 30}, 0}, {{10.5f, 20.25f, 3.1f, 4}, 0},
        {{20, 28, 24, 4}, 90}, {{15.3f, 17.9f, 30.2f, 12.6f}, 33},
        {{-5, -5, 20, 20}, 0},
    };
    for (const Case& c : cases) {
        DrawCommand command = Solid(c.dst, Color::White(), false);
        command.rotationDegrees = c.degrees;
        Texture target(64, 64);
        SoftwareRasterizer::DrawQuad(command, target);
        const StillLayer::PixelBox box = StillLayer::PixelsOf(command);
        int minX = 64, minY = 64, maxX = -1, maxY = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (target.At(x, y).a > 0) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        const std::string quad = std::to_string(c.dst.x) + " at " + std::to_string(c.degrees);
        ASSERT_GE(maxX, 0) << quad;
        EXPECT_TRUE(box.x0 <= minX && box.y0 <= minY && maxX < box.x1 && maxY < box.y1) << quad;
        if (minX > 0 && minY > 0) { // not cut by the target's edge
            EXPECT_TRUE(minX - box.x0 <= 2 && minY - box.y0 <= 2 && box.x1 - maxX <= 3 &&
                        box.y1 - maxY <= 3)
                << quad;
        }
    }
}

} // namespace
