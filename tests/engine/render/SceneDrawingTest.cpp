// What a scene draws: the order of world sprites and canvases, depth among siblings, the camera
// mapping, sprite sizes, mirroring and rotation, nine-slice and the immediate-mode pass.
#include "../testing/FakeBackend.h"

#include "engine/render/BuiltinSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// GoogleTest builds a new fixture for each test, so objects, cameras and canvases made in one test
// are not in the scene of the next.
class SceneDrawing : public ::testing::Test {
protected:
    // Must stay declared before the scene, which is built on it: members are constructed in this
    // order and destroyed in reverse.
    EngineTest::FakeBackend backend; // 1080 x 1920: 100 window pixels per world unit
    Scene scene{backend};

    // The sprite is plain white, so the colour in its draw command is the tint given here and
    // tells which object was drawn. Without a parent the object stands at the root of the scene.
    SpriteRenderer& WorldSprite(const char* name, Color color, int order,
                                SceneObject* parent = nullptr) {
        auto& r = scene.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        r.sprite = BuiltinSprites::White();
        r.color = color;
        r.sortingOrder = order;
        return r;
    }
    Ui::Canvas& MakeCanvas(const char* name, int order) {
        auto& c = scene.CreateObject(name).AddComponent<Ui::Canvas>();
        c.sortingOrder = order;
        return c;
    }
    // The image has no sprite and so draws one quad in its colour. Its size of 200 x 100 is in the
    // canvas's reference pixels, and tests that need another reach it through the image's GetRect.
    Ui::Image& Panel(const char* name, SceneObject& parent, Color color) {
        auto& o = parent.CreateChild(name);
        o.AddComponent<Ui::Rect>().sizeDelta = {200, 100};
        auto& image = o.AddComponent<Ui::Image>();
        image.color = color;
        return image;
    }
    // Commands are listed from the bottom of the picture to the top, so this reads as the draw
    // order. It looks at the last frame, so scene.Frame() has to run first.
    std::vector<Color> DrawnColors() {
        std::vector<Color> colors;
        for (const auto& c : scene.LastDrawList().Commands())
            colors.push_back(c.color);
        return colors;
    }
};

const Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Grey{0.5f, 0.5f, 0.5f}, Yellow{1, 1, 0},
    White{1, 1, 1}, Magenta{1, 0, 1};

// By order: the background at -1000, the Play canvas at 0, the fireworks at 10, the dialog at 20,
// the word at 30. Inside Play the board comes before its children, and of those the shadow at z 1
// comes before the block at z 0. A sprite under a canvas is thus drawn in that canvas's place, not
// among the world sprites.
TEST_F(SceneDrawing, WorldAndCanvasesDrawBySortingOrderAndSiblingsByDepth) {
    // Made in a scrambled order on purpose: only sorting orders and depth decide.
    WorldSprite("Word", Magenta, 30);
    auto& dialog = MakeCanvas("Dialog", 20);
    Panel("DialogPanel", dialog.Object(), White);
    WorldSprite("Fireworks", Yellow, 10);
    auto& play = MakeCanvas("Play", 0);
    auto& board = Panel("Board", play.Object(), Green);
    WorldSprite("Block", Blue, 0, &board.Object());
    auto& shadow = WorldSprite("Shadow", Grey, 0, &board.Object());
    shadow.Object().localPosition.z = 1; // behind the block although made after it
    WorldSprite("Background", Red, -1000);
    scene.Frame();
    EXPECT_EQ(DrawnColors(), (std::vector<Color>{Red, Green, Grey, Blue, Yellow, White, Magenta}));
}

// Three ways to be hidden: A is inactive itself, C is active but has an inactive parent, and B's
// object is active while its renderer is disabled.
TEST_F(SceneDrawing, InactiveObjectsAndDisabledComponentsDrawNothing) {
    auto& a = WorldSprite("A", Red, 0);
    auto& b = WorldSprite("B", Green, 0);
    WorldSprite("C", Blue, 0, &a.Object());
    a.Object().SetActive(false);
    b.SetEnabled(false);
    scene.Frame();
    EXPECT_TRUE(DrawnColors().empty());
}

TEST_F(SceneDrawing, CameraMapsWorldUnitsToWindowPixels) {
    auto& cam = scene.CreateObject("Camera");
    cam.AddComponent<Camera>().backgroundColor = Blue;
    cam.localPosition = {1, 2, 0};
    auto& sprite = WorldSprite("S", Red, 0); // 4 px at 100 ppu: 0.04 units, 4 window pixels
    // Relative to the camera at (1, 2) the sprite is 2 units right and 3 down. At 100 pixels a
    // unit its centre lands 200 right of and 300 below the window's centre (540, 960).
    sprite.Object().localPosition = {1 + 2, 2 - 3, 0};
    scene.Frame();
    const auto& list = scene.LastDrawList();
    // An ASSERT, not an EXPECT, because the next lines index the first command and must not run on
    // an empty list.
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.clearColor, Blue);
    const RectF dst = list.Commands()[0].dst;
    EXPECT_FLOAT_EQ(dst.x + dst.w / 2, 540 + 200); // 2 units right of the camera
    EXPECT_FLOAT_EQ(dst.y + dst.h / 2, 960 + 300); // 3 units below it (window y grows down)
    EXPECT_FLOAT_EQ(dst.w, 4);
    const auto* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    // Screen points grow upwards, unlike draw rectangles: 9.6 units above the camera is 960 + 960
    // = 1920, the top edge of the window.
    EXPECT_EQ(main->WorldToScreenPoint({1, 2 + 9.6f, 0}), (Vector2{540, 1920}));
}

// The block size formula: a scale of pixelsPerUnit / widthInPixels * size makes the sprite
// `size` local units wide.
TEST_F(SceneDrawing, SpriteScaledToASizeIsThatManyLocalUnitsWide) {
    struct Case {
        int widthPixels;
        float pixelsPerUnit;
        float size;
        // The window here has the canvas's reference size, so one reference pixel is one window
        // pixel, while one world unit is 100.
        bool inCanvas; // local units: world units, or reference pixels of a canvas
        float expectedWindowWidth;
    };
    const Case cases[] = {
        {64, 100, 0.5f, false, 50},
        {128, 64, 1.25f, false, 125},
        {64, 100, 50, true, 50},
        {32, 32, 108, true, 108},
    };
    auto& canvas = MakeCanvas("Canvas", 0);
    for (const auto& k : cases) {
        auto texture = std::make_shared<Texture>(k.widthPixels, k.widthPixels);
        auto spriteAsset = std::make_shared<Sprite>(texture, k.pixelsPerUnit);
        SceneObject& o = scene.CreateObject("Block", k.inCanvas ? &canvas.Object() : nullptr);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = spriteAsset;
        // For 128 pixels at 64 per unit the sprite is 2 units wide by itself. The scale is 64 /
        // 128 * 1.25 = 0.625, which makes it 1.25 units, or 125 window pixels.
        const float scale = spriteAsset->pixelsPerUnit / spriteAsset->rect.w * k.size;
        // A z scale of 0 must not make the sprite vanish: the size on screen comes from x and y
        // alone.
        o.localScale = {scale, scale, 0};
        scene.Frame();
        ASSERT_EQ(scene.LastDrawList().Size(), 1u);
        EXPECT_NEAR(scene.LastDrawList().Commands()[0].dst.w, k.expectedWindowWidth, 1e-3)
            << k.widthPixels << " " << k.pixelsPerUnit << " " << k.size;
        // The object has to be gone before the next case, which expects exactly one command in the
        // list.
        Destroy(o);
        scene.Frame();
    }
}

TEST_F(SceneDrawing, MirroringAndRotationBecomeFlipsAndAngles) {
    struct Case {
        Vector3 scale;
        float rotation;
        bool flipRenderer;
        bool flipX;
        bool flipY;
        float angle; // clockwise on screen
    };
    // Two mirrors cancel out, as the fourth case shows. A vertical mirror is expected as a
    // horizontal one plus half a turn, so flipY stays false in all the cases.
    const Case cases[] = {
        {{1, 1, 1}, 0, false, false, false, 0},    {{-1, 1, 1}, 0, false, true, false, 0},
        {{1, 1, 1}, 0, true, true, false, 0},      {{-1, 1, 1}, 0, true, false, false, 0},
        {{1, 1, 1}, 90, false, false, false, -90}, // counter-clockwise in the world
        {{1, -1, 1}, 0, false, true, false, 180},  // upside down: a mirror turned half round
    };
    auto& sprite = WorldSprite("S", Red, 0);
    for (const auto& k : cases) {
        sprite.Object().localScale = k.scale;
        sprite.Object().localRotation = k.rotation;
        sprite.flipX = k.flipRenderer;
        scene.Frame();
        ASSERT_EQ(scene.LastDrawList().Size(), 1u);
        const auto& c = scene.LastDrawList().Commands()[0];
        EXPECT_EQ(c.flipX, k.flipX) << k.scale.x << "," << k.scale.y << " " << k.rotation;
        EXPECT_EQ(c.flipY, k.flipY);
        // Compares angles modulo a full turn, so that -90 and 270, or 180 and -180, count as the
        // same.
        EXPECT_NEAR(std::remainder(c.rotationDegrees - k.angle, 360.0f), 0, 1e-3);
    }
}

TEST_F(SceneDrawing, CanvasFitsTheReferenceIntoTheWindowKeepingItsAspect) {
    struct Case {
        Vector2 screen;
        RectF panel; // a full-canvas image in window pixels
    };
    // The scale is the smaller of the two window-to-reference ratios, and the rest is split
    // evenly. For 1920 x 1080 it is 1080 / 1920 = 0.5625, which gives a width of 607.5 and a left
    // margin of (1920 - 607.5) / 2 = 656.25.
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{540, 960}, {0, 0, 540, 960}},
        {{1920, 1080}, {656.25f, 0, 607.5f, 1080}}, // landscape: the world shows left and right
        {{1080, 2400}, {0, 240, 1080, 1920}},       // taller phone: bands above and below
    };
    auto& canvas = MakeCanvas("Canvas", 0);
    auto& full = Panel("Full", canvas.Object(), Green);
    // Fills the canvas instead of the 200 x 100 that Panel sets, so the image's rectangle in the
    // window shows where the canvas itself lies.
    full.GetRect()->Stretch();
    for (const auto& k : cases) {
        // The window changes size between frames of the same scene, so the canvas has to fit
        // itself anew each frame and not only when it is made.
        backend.screen = k.screen;
        scene.Frame();
        ASSERT_EQ(scene.LastDrawList().Size(), 1u);
        const RectF d = scene.LastDrawList().Commands()[0].dst;
        EXPECT_NEAR(d.x, k.panel.x, 0.01) << k.screen.x << "x" << k.screen.y;
        EXPECT_NEAR(d.y, k.panel.y, 0.01);
        EXPECT_NEAR(d.w, k.panel.w, 0.01);
        EXPECT_NEAR(d.h, k.panel.h, 0.01);
    }
}

TEST_F(SceneDrawing, SlicedImageKeepsItsCornersAndStretchesTheRest) {
    auto& canvas = MakeCanvas("Canvas", 0);
    auto& image = Panel("Button", canvas.Object(), White);
    image.sprite = BuiltinSprites::UiBackground(); // 32 px, border 12, 100 ppu
    image.type = Ui::ImageType::Sliced;
    image.GetRect()->sizeDelta = {300, 100};
    scene.Frame();
    const auto& commands = scene.LastDrawList().Commands();
    // A 3 x 3 grid gives nine quads, of which the first is a corner and the fifth, at index 4, the
    // centre.
    ASSERT_EQ(commands.size(), 9u);
    float total = 0;
    for (const auto& c : commands)
        total += c.dst.w * c.dst.h;
    // The areas of the pieces add up to the whole button, so a piece missing or drawn twice shows
    // here.
    EXPECT_NEAR(total, 300 * 100, 0.5);
    EXPECT_FLOAT_EQ(commands[0].dst.w, 12); // a corner keeps its 12 reference pixels
    EXPECT_FLOAT_EQ(commands[0].dst.h, 12);
    // Two borders of 12 leave 276 pixels across, filled from only 8 texels of the source.
    EXPECT_FLOAT_EQ(commands[4].dst.w, 300 - 24); // the centre stretches
    EXPECT_FLOAT_EQ(commands[4].src.w, 32 - 24);
}

class Overlay : public Component {
public:
    // The draw command keeps a pointer to this texture, so it has to live as long as the list that
    // names it. As a member it lives as long as the component.
    Texture texture{1, 1};
    void OnGui() override {
        Gui::DrawTexture({0, 0, Gui::ScreenWidth(), Gui::ScreenHeight()}, texture);
    }
};

TEST_F(SceneDrawing, ImmediateModePassDrawsOverEverything) {
    auto& overlay = scene.CreateObject("Overlay").AddComponent<Overlay>();
    // Even a very high sorting order stays below the immediate-mode pass.
    auto& canvas = MakeCanvas("Top", 1000);
    Panel("Panel", canvas.Object(), Green);
    scene.Frame();
    const auto& commands = scene.LastDrawList().Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].texture, &overlay.texture);
    EXPECT_EQ(commands[1].dst, (RectF{0, 0, 1080, 1920}));
    // The pass ended with scene.Frame(), so this call must leave the finished list at its two
    // commands.
    Gui::DrawTexture({0, 0, 1, 1}, overlay.texture); // outside the pass: nothing
    EXPECT_EQ(scene.LastDrawList().Size(), 2u);
}

} // namespace

TEST_F(SceneDrawing, ASecondSceneAliveKeepsItsOwnCameraAndCanvases) {
    auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    auto& canvas = MakeCanvas("Canvas", 0);
    EngineTest::FakeBackend otherBackend;
    Scene other{otherBackend};
    auto& otherCamera = other.CreateObject("Camera").AddComponent<Camera>();
    auto& otherCanvas = other.CreateObject("Canvas").AddComponent<Ui::Canvas>();

    std::vector<Ui::Canvas*> canvases;
    Ui::Canvas::EnabledCanvases(scene, canvases);
    EXPECT_EQ(canvases, std::vector<Ui::Canvas*>{&canvas});
    // The same vector is passed again and must come back with the second scene's canvas alone, so
    // the call replaces the old contents and does not append to them.
    Ui::Canvas::EnabledCanvases(other, canvases);
    EXPECT_EQ(canvases, std::vector<Ui::Canvas*>{&otherCanvas});
    EXPECT_EQ(Camera::MainOf(scene), &camera);
    EXPECT_EQ(Camera::MainOf(other), &otherCamera);
    // With its only camera disabled the second scene has none, and must not fall back on the first
    // scene's camera, which is still enabled.
    otherCamera.SetEnabled(false);
    EXPECT_EQ(Camera::MainOf(other), nullptr);
}
