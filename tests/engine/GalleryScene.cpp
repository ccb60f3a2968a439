// The gallery's content: world sprites and particles behind a canvas of widgets, a dialog
// canvas with a celebration over it, and the immediate-mode pass on top.
#include "GalleryScene.h"

#include "engine/render/BuiltinSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayout.h"

#include <cmath>
#include <memory>
#include <string>

namespace EngineTest {
namespace {

using namespace Engine;

// A vertical gradient, the stand-in for a background picture.
SpritePtr GradientSprite() {
    auto texture = std::make_shared<Texture>(4, 64, "gallery-gradient");
    for (int y = 0; y < 64; ++y) {
        // Dividing by 63, the last row's index, makes t reach exactly 1 there, so the colour runs
        // from (30, 40, 90) to (70, 100, 170).
        const float t = static_cast<float>(y) / 63.0f;
        const auto c =
            Rgba8{static_cast<std::uint8_t>(30 + 40 * t), static_cast<std::uint8_t>(40 + 60 * t),
                  static_cast<std::uint8_t>(90 + 80 * t), 255};
        for (int x = 0; x < 4; ++x)
            texture->At(x, y) = c;
    }
    // The pixels were written straight into the texture, so it is told once, after the last of
    // them.
    texture->MarkChanged();
    // At 100 pixels per unit the sprite measures 0.04 x 0.64 units; the scale that BuildWorld
    // gives the background depends on this.
    return std::make_shared<Sprite>(texture, 100.0f);
}

// A small two-colour arrow, so mirroring and rotation can be seen.
SpritePtr ArrowSprite() {
    auto texture = std::make_shared<Texture>(32, 32, "gallery-arrow");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The head is 31 rows high at x = 16, where the limit is 15 rows either way, and
            // narrows to the single row y = 16 at x = 31, so the arrow points along +x.
            const bool head = x >= 16 && std::abs(y - 16) <= 31 - x;
            // The shaft covers rows 12 to 20 of the left half.
            const bool shaft = x < 16 && std::abs(y - 16) <= 4;
            texture->At(x, y) = head    ? Rgba8{255, 200, 40, 255}
                                : shaft ? Rgba8{255, 255, 255, 255}
                                        : Rgba8{0, 0, 0, 0};
        }
    texture->MarkChanged();
    // 32 pixels at 32 per unit make the arrow one unit wide, so an object's scale is also its size
    // in units.
    return std::make_shared<Sprite>(texture, 32.0f);
}

// Adds a child with a rectangle pinned to one point of its parent. With both anchors equal, size
// is the rectangle's real size and at is its offset from that point.
Ui::Rect& Place(SceneObject& parent, const char* name, Vector2 size, Vector2 at,
                Vector2 anchor = {0.5f, 0.5f}) {
    auto& r = parent.CreateChild(name).AddComponent<Ui::Rect>();
    r.anchorMin = r.anchorMax = anchor;
    r.sizeDelta = size;
    r.anchoredPosition = at;
    return r;
}

Ui::Label& Text(SceneObject& parent, const char* name, const char* text, int size,
                TextAlign alignment, Color color = Color::White()) {
    auto& r = parent.CreateChild(name).AddComponent<Ui::Rect>();
    // The label fills its parent, so the alignment alone decides where the text appears.
    r.Stretch();
    auto& label = r.Object().AddComponent<Ui::Label>();
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    label.color = color;
    // Keeps the caption from catching the pointer in place of the button beneath it.
    label.raycastTarget = false;
    return label;
}

Ui::Button& MakeButton(SceneObject& parent, const char* name, const char* caption, Color color) {
    // The offset is left at zero because the layout of the parent column positions the button.
    auto& r = Place(parent, name, {300, 90}, {});
    auto& image = r.Object().AddComponent<Ui::Image>();
    image.sprite = BuiltinSprites::UiBackground();
    // Nine-slice drawing keeps the sprite's corners undistorted at 300 x 90.
    image.type = Ui::ImageType::Sliced;
    image.color = color;
    auto& button = r.Object().AddComponent<Ui::Button>();
    Text(r.Object(), "Text", caption, 34, TextAlign::MiddleCenter, Color::Hex(0x202030));
    return button;
}

Ui::Toggle& MakeToggle(SceneObject& parent, const char* name, const char* caption, bool on) {
    auto& r = Place(parent, name, {300, 70}, {});
    // Anchored to the middle of the left edge: a 56 wide box centred at 33 runs from 5 to 61,
    // leaving a margin of 5.
    auto& box = Place(r.Object(), "Box", {56, 56}, {33, 0}, {0, 0.5f});
    auto& boxImage = box.Object().AddComponent<Ui::Image>();
    boxImage.sprite = BuiltinSprites::UiBackground();
    boxImage.type = Ui::ImageType::Sliced;
    auto& toggle = r.Object().AddComponent<Ui::Toggle>();
    toggle.targetGraphic = &boxImage;
    auto& check = Place(box.Object(), "Checkmark", {44, 44}, {});
    auto& checkImage = check.Object().AddComponent<Ui::Image>();
    checkImage.sprite = BuiltinSprites::Checkmark();
    checkImage.color = Color::Hex(0x2E8B57);
    // The checkmark lies over the box and must not take the pointer from it.
    checkImage.raycastTarget = false;
    toggle.graphic = &checkImage;
    // Set after the graphic is assigned, and without notifying, so the starting state does not
    // count as a change by the user.
    toggle.SetIsOnWithoutNotify(on);
    // The caption starts at 80 and is 220 wide, so its centre is at 80 + 110 = 190 and its right
    // end at 300, the width of the row.
    auto& labelRect = Place(r.Object(), "Caption", {220, 70}, {80 + 110, 0}, {0, 0.5f});
    auto& label = labelRect.Object().AddComponent<Ui::Label>();
    label.text = caption;
    label.fontSize = 32;
    label.alignment = TextAlign::MiddleLeft;
    return toggle;
}

// Draws a caption over the bottom of the window from the immediate-mode pass.
class GuiCaption : public Component {
public:
    // One pixel is enough, since drawing stretches it over the whole band. As a member it is
    // filled once in the constructor and reused by each OnGui call.
    Texture band{1, 1, "gallery-band"};
    GuiCaption() {
        band.At(0, 0) = {0, 0, 0, 150};
        band.MarkChanged();
    }
    void OnGui() override {
        const float w = Gui::ScreenWidth(), h = Gui::ScreenHeight();
        // y counts down from the top of the window, so the band is its lowest twentieth: at a
        // height of 1920 it starts at 1824 and is 96 high. The font size, 48 in that case, scales
        // along with it.
        const RectF area{0, h - h * 0.05f, w, h * 0.05f};
        // Drawn before the label so that the text lies on top of the band.
        Gui::DrawTexture(area, band);
        GuiStyle style;
        style.alignment = TextAlign::MiddleCenter;
        style.fontSize = static_cast<int>(h * 0.025f);
        style.bold = true;
        Gui::Label(area, "Immediate-mode pass", style);
    }
};

void BuildWorld(Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(0x101018);
    auto& background = scene.CreateObject("Background").AddComponent<SpriteRenderer>();
    background.sprite = GradientSprite();
    // Far below the -10 of the arrows and sparks, so the gradient stays behind them.
    background.sortingOrder = -1000;
    background.Object().localScale = {300, 30, 1}; // 4 x 64 px at 100 ppu: 12 x 19.2 units

    // The four arrows share one sprite and differ in their objects and renderers.
    const SpritePtr arrow = ArrowSprite();
    const struct {
        // The rows show the arrow plain, mirrored, and turned by 90 and 45 degrees. With centres
        // one unit apart and a scale of 0.8, the upright ones have a gap of 0.2 between them.
        float x, rotation;
        bool flip;
    } arrows[] = {{-3.5f, 0, false}, {-2.5f, 0, true}, {-1.5f, 90, false}, {-0.5f, 45, false}};
    for (const auto& a : arrows) {
        auto& r = scene.CreateObject("Arrow").AddComponent<SpriteRenderer>();
        r.sprite = arrow;
        r.flipX = a.flip;
        r.sortingOrder = -10;
        r.Object().localPosition = {a.x, -7.4f, 0};
        r.Object().localScale = {0.8f, 0.8f, 1};
        r.Object().localRotation = a.rotation;
    }
    auto& sparks = scene.CreateObject("Sparks").AddComponent<ParticleEffect>();
    sparks.Object().localPosition = {2.5f, -7.4f, 0};
    sparks.startLifetime = {0.6f, 1.2f};
    sparks.startSpeed = {0.5f, 1.5f};
    sparks.startSize = {0.1f, 0.25f};
    sparks.startColorA = Color::Hex(0xFF8C00);
    sparks.startColorB = Color::Hex(0xFFE066);
    sparks.gravity = 1.0f;
    // With lifetimes from 0.6 to 1.2 seconds, 60 sparks a second keep roughly 36 to 72 alive at
    // once.
    sparks.emissionRate = 60;
    sparks.sortingOrder = -10;
}

void BuildWidgets(Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas").AddComponent<Ui::Canvas>();
    SceneObject& root = canvas.Object();

    // The blocks of this canvas are anchored to the middle of its top edge, so a negative y is a
    // distance downwards. The title covers -30 to -150, the image row -170 to -350, and the two
    // columns begin at -380. A taller block has to push the later ones down by hand.
    auto& title = Place(root, "Title", {1000, 120}, {0, -90}, {0.5f, 1});
    auto& titleLabel = title.Object().AddComponent<Ui::Label>();
    titleLabel.text = "Engine gallery";
    titleLabel.fontSize = 72;
    titleLabel.bold = true;
    titleLabel.alignment = TextAlign::MiddleCenter;

    // Images: solid, simple sprite, kept aspect, nine-slice at two sizes.
    auto& images = Place(root, "Images", {1000, 180}, {0, -260}, {0.5f, 1});
    // The children are 150 + 150 + 220 + 300 = 820 wide, or 880 with three gaps of 20, and so fit
    // into the row's 1000. The layout sets their positions, which is why they are placed at zero.
    auto& row = images.Object().AddComponent<Ui::HorizontalLayout>();
    row.spacing = 20;
    row.childAlignment = TextAlign::MiddleCenter;
    auto& solid = Place(images.Object(), "Solid", {150, 150}, {});
    solid.Object().AddComponent<Ui::Image>().color = Color::Hex(0xC0392B);
    auto& simple = Place(images.Object(), "Simple", {150, 150}, {});
    simple.Object().AddComponent<Ui::Image>().sprite = BuiltinSprites::Particle();
    // A 220 x 150 box around a square arrow: with its aspect kept the arrow can be 150 wide at
    // most, leaving 35 free on either side. The faint backing makes these strips visible.
    auto& aspect = Place(images.Object(), "Aspect", {220, 150}, {});
    auto& aspectBack = aspect.Object().AddComponent<Ui::Image>();
    aspectBack.color = Color(1, 1, 1, 0.15f);
    auto& aspectArrow = Place(aspect.Object(), "Arrow", {}, {});
    // Replaces the zero size given to Place with that of the parent box.
    aspectArrow.Stretch();
    auto& kept = aspectArrow.Object().AddComponent<Ui::Image>();
    kept.sprite = ArrowSprite();
    kept.preserveAspect = true;
    auto& sliced = Place(images.Object(), "Sliced", {300, 150}, {});
    auto& slicedImage = sliced.Object().AddComponent<Ui::Image>();
    slicedImage.sprite = BuiltinSprites::UiBackground();
    slicedImage.type = Ui::ImageType::Sliced;
    slicedImage.color = Color::Hex(0x5DADE2);

    // Buttons in a vertical layout: normal, and one that does not respond.
    auto& buttons = Place(root, "Buttons", {340, 10}, {-260, -380}, {0.5f, 1});
    buttons.pivot = {0.5f, 1}; // grows downwards with its content
    auto& column = buttons.Object().AddComponent<Ui::VerticalLayout>();
    column.spacing = 16;
    column.padding = {20, 20, 20, 20};
    // The height of 10 given above is provisional. Three buttons of 90, two gaps of 16 and 40 of
    // padding make 342. The width of 340 is the buttons' 300 plus the padding.
    column.fitToContent = true;
    column.childAlignment = TextAlign::UpperCenter;
    auto& columnBack = buttons.Object().AddComponent<Ui::Image>();
    columnBack.color = Color(0, 0, 0, 0.35f);
    MakeButton(buttons.Object(), "Play", "Play", Color::White());
    MakeButton(buttons.Object(), "Settings", "Settings", Color::Hex(0xF7DC6F));
    // Disabled through the returned reference once the button is complete, so it is otherwise
    // built just like the other two.
    MakeButton(buttons.Object(), "Offline", "Watch ad", Color::White()).interactable = false;

    // Toggles: a group of three with exactly one on, and a lone one that is off.
    auto& toggles = Place(root, "Toggles", {340, 10}, {260, -380}, {0.5f, 1});
    // The pivot on the top edge keeps the upper end at -380, level with the buttons, whatever
    // height the content needs.
    toggles.pivot = {0.5f, 1};
    auto& list = toggles.Object().AddComponent<Ui::VerticalLayout>();
    list.spacing = 10;
    list.padding = {20, 20, 20, 20};
    list.fitToContent = true;
    toggles.Object().AddComponent<Ui::Image>().color = Color(0, 0, 0, 0.35f);
    // The group sits on the column's own object, while membership comes from the SetGroup calls
    // below and not from being a child of it.
    auto& group = toggles.Object().AddComponent<Ui::ToggleGroup>();
    const char* themes[] = {"Default", "Autumn", "Summer"};
    // The state is set before the toggle joins the group. As i == 1 holds once, "Autumn" is the
    // one that is on and the group has no conflict to settle.
    for (int i = 0; i < 3; ++i)
        MakeToggle(toggles.Object(), themes[i], themes[i], i == 1).SetGroup(&group);
    // A child of the same column but not a member of the group, so it switches independently of
    // the themes.
    MakeToggle(toggles.Object(), "Music", "Music", false);

    // Labels: alignments, wrapping, truncation and overflow.
    auto& texts = Place(root, "Texts", {1000, 560}, {0, -1100}, {0.5f, 1});
    texts.Object().AddComponent<Ui::Image>().color = Color(0, 0, 0, 0.35f);
    // Three labels fill the same panel on top of one another and are kept apart by their
    // alignment.
    Text(texts.Object(), "Left", "Upper left", 36, TextAlign::UpperLeft);
    Text(texts.Object(), "Centre", "Middle centre", 36, TextAlign::MiddleCenter,
         Color::Hex(0xF7DC6F));
    Text(texts.Object(), "Right", "Lower right", 36, TextAlign::LowerRight, Color::Hex(0x82E0AA));
    auto& wrapped = Place(texts.Object(), "Wrapped", {420, 200}, {-250, 40});
    wrapped.Object().AddComponent<Ui::Image>().color = Color(1, 1, 1, 0.1f);
    Text(wrapped.Object(), "Text", "A long line wraps at the width of its rectangle, word by word.",
         30, TextAlign::UpperLeft);
    // Both boxes below use this text at the same size and width, so the difference between them
    // comes from the overflow mode.
    const char* longText = "lines that do not fit in the box: a second and a third one.";
    // This box covers y from 72 to 148 and the next one -78 to -2, so text spilling out of the
    // lower box does not run into this one.
    auto& truncated = Place(texts.Object(), "Truncated", {420, 76}, {250, 110});
    truncated.Object().AddComponent<Ui::Image>().color = Color(1, 1, 1, 0.1f);
    Text(truncated.Object(), "Text", (std::string("Truncated: ") + longText).c_str(), 30,
         TextAlign::UpperLeft);
    auto& overflow = Place(texts.Object(), "Overflow", {420, 76}, {250, -40});
    overflow.Object().AddComponent<Ui::Image>().color = Color(1, 1, 1, 0.1f);
    // Text returns the label, so the mode is set on the same expression; the truncated label above
    // keeps its default.
    Text(overflow.Object(), "Text", (std::string("Overflow: ") + longText).c_str(), 30,
         TextAlign::UpperLeft)
        .verticalOverflow = Ui::VerticalOverflow::Overflow;
}

void BuildDialog(Scene& scene) {
    auto& dialog = scene.CreateObject("Dialog").AddComponent<Ui::Canvas>();
    // The panel has to stay below the celebration's 20, or the particles would vanish behind it.
    dialog.sortingOrder = 10;
    // Placed from the canvas's centre, unlike the widgets: the panel covers y from -390 to -650
    // below it.
    auto& panel = Place(dialog.Object(), "Panel", {560, 260}, {0, -520});
    auto& panelImage = panel.Object().AddComponent<Ui::Image>();
    panelImage.sprite = BuiltinSprites::UiBackground();
    panelImage.type = Ui::ImageType::Sliced;
    panelImage.color = Color::Hex(0x34495E);
    Text(panel.Object(), "Title", "Dialog canvas", 44, TextAlign::MiddleCenter);
    // A celebration over the dialog: a world effect with a higher sorting order.
    auto& burst = scene.CreateObject("Celebration").AddComponent<ParticleEffect>();
    burst.Object().localPosition = {1.9f, -4.7f, 0}; // over the panel's right part
    burst.sortingOrder = 20;
    burst.startLifetime = {1.5f, 2.0f};
    burst.startSpeed = {0.2f, 1.0f};
    burst.startSize = {0.15f, 0.3f};
    burst.startColorA = Color::Hex(0xFF5E99);
    burst.startColorB = Color::Hex(0x7DF9FF);
    burst.endTint = Color::White();
    burst.emissionRate = 40;

    // The caption needs neither a rectangle nor a canvas, as OnGui works in window coordinates.
    scene.CreateObject("Caption").AddComponent<GuiCaption>();
}

} // namespace

// The three steps pass nothing to each other except the scene. A new element therefore needs a
// sorting order that fits among those used in the steps, from -1000 for the background to 20 for
// the celebration.
void BuildGalleryScene(Scene& scene) {
    BuildWorld(scene);
    BuildWidgets(scene);
    BuildDialog(scene);
}

} // namespace EngineTest
