// OcclusionCuller: which quads a later opaque quad hides, and which it must not.
#include "engine/render/OcclusionCuller.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Color;
using Engine::DrawCommand;
using Engine::OcclusionCuller;
using Engine::RectF;
using Engine::Texture;

DrawCommand Solid(RectF dst, float alpha = 1, float rotation = 0) {
    return {nullptr, {}, dst, Color(0.2f, 0.3f, 0.4f, alpha), rotation, false, false};
}
DrawCommand Textured(const Texture& t, RectF dst) {
    return {&t, {0, 0, float(t.Width()), float(t.Height())}, dst, Color::White(), 0, false, false};
}

TEST(OcclusionCuller, HidesOnlyWhatALaterOpaqueQuadCoversWhole) {
    Texture opaque(4, 4, "opaque");
    for (auto& p : opaque.Pixels())
        p = {10, 20, 30, 255};
    Texture holed(4, 4, "holed");
    for (auto& p : holed.Pixels())
        p = {10, 20, 30, 255};
    holed.At(2, 2).a = 0;
    const RectF big{100, 100, 200, 200};
    const RectF inside{120, 130, 50, 60};
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands; // in drawing order
        std::vector<bool> hidden;
    };
    const Case cases[] = {
        {"under an opaque solid", {Solid(inside), Solid(big)}, {true, false}},
        {"the very same rectangle", {Solid(big), Solid(big)}, {true, false}},
        {"drawn after it", {Solid(big), Solid(inside)}, {false, false}},
        {"reaching out of it", {Solid({90, 130, 50, 60}), Solid(big)}, {false, false}},
        {"under a see-through solid", {Solid(inside), Solid(big, 0.99f)}, {false, false}},
        {"under an opaque picture", {Solid(inside), Textured(opaque, big)}, {true, false}},
        {"under a picture with a hole", {Solid(inside), Textured(holed, big)}, {false, false}},
        {"under a turned quad", {Solid(inside), Solid(big, 1, 90)}, {false, false}},
        {"itself turned", {Solid(inside, 1, 45), Solid(big)}, {false, false}},
        {"under a quad too small to look at",
         {Solid({1, 1, 10, 10}), Solid({0, 0, 60, 60})},
         {false, false}},
        {"two deep, one occluder",
         {Solid(inside), Solid(inside, 0.5f), Solid(big)},
         {true, true, false}},
        {"a hidden occluder still hides",
         {Solid(inside), Solid({110, 110, 100, 100}), Solid(big)},
         {true, true, false}},
    };
    OcclusionCuller culler;
    for (const Case& k : cases) {
        culler.Mark(k.commands);
        for (std::size_t i = 0; i < k.commands.size(); ++i)
            EXPECT_EQ(culler.Hidden(i), k.hidden[i]) << k.what << ", quad " << i;
    }
}

TEST(OcclusionCuller, TellsWhenOneOpaqueQuadCoversTheScreen) {
    const RectF screen{0, 0, 540, 960};
    OcclusionCuller culler;
    culler.Mark({Solid({-10, -20, 560, 1000}), Solid({0, 0, 100, 100}, 0.5f)});
    EXPECT_TRUE(culler.Covers(screen)) << "a picture cropped at the edges";
    culler.Mark({Solid({0, 0, 540, 959})});
    EXPECT_FALSE(culler.Covers(screen)) << "a row short";
    culler.Mark({Solid({0, 0, 540, 960}, 0.9f)});
    EXPECT_FALSE(culler.Covers(screen)) << "see-through";
}

TEST(OcclusionCuller, APictureThatChangesIsLookedAtAgain) {
    Texture picture(2, 2, "picture");
    for (auto& p : picture.Pixels())
        p = {0, 0, 0, 255};
    const std::vector<DrawCommand> frame = {Solid({10, 10, 80, 80}),
                                            Textured(picture, {0, 0, 100, 100})};
    OcclusionCuller culler;
    culler.Mark(frame);
    EXPECT_TRUE(culler.Hidden(0));
    picture.At(0, 0).a = 128;
    picture.MarkChanged();
    culler.Mark(frame);
    EXPECT_FALSE(culler.Hidden(0));
}

} // namespace
