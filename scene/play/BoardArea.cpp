// BoardArea: frame, background and board view.
#include "scene/play/BoardArea.h"

#include "Script/DustParticle.h"
#include "Script/View/BlockView.h"
#include "Script/View/BoardView.h"
#include "Script/View/PanelView.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/play/ParticleLook.h"
#include "scene/play/PlayWidgets.h"

namespace Stackfall {

using Engine::Color;
using Engine::SceneObject;
using Engine::Ui::WidgetBuilder;
using View::ThemeColorName;

namespace {

// A puff of dust in the board's units (reference pixels); the particle shrinks it to 0.4.
Engine::ObjectTemplate DustTemplate(Engine::SpritePtr sprite) {
    // The sprite is captured by value, because the template is kept and run after this function
    // has returned. Fields not named here keep the look's defaults, such as an end tint with zero
    // alpha.
    return {"Dust", [sprite](SceneObject& dust) {
                ParticleLook{.sprite = sprite,
                             .duration = 0.6f,
                             .lifetime = {0.35f, 0.6f},
                             .speed = {60.0f, 180.0f},
                             .size = {40.0f, 80.0f},
                             .colorA = Color{1, 1, 1, 0.75f},
                             .colorB = Color{0.85f, 0.85f, 0.9f, 0.6f},
                             .endSizeFactor = 1.6f,
                             .spreadDegrees = 150,
                             .gravity = 160,
                             .radius = 30}
                    .ApplyTo(dust.AddComponent<Engine::ParticleEffect>());
                dust.AddComponent<View::DustParticle>();
            }};
}

} // namespace

// Sets no sprite or colour; a block made from it has only its renderer and its BlockView.
Engine::ObjectTemplate BoardArea::BlockTemplate() {
    return {"Block", [](SceneObject& block) {
                block.AddComponent<Engine::SpriteRenderer>();
                block.AddComponent<View::BlockView>();
            }};
}

// Builds from the outside in: frame, then background and board as its children. The returned
// pointers refer to objects in the scene under `parent` and do not own them.
BoardArea BoardArea::Build(const PlayWidgets& widgets, SceneObject& parent) {
    const auto& content = widgets.Content();
    BoardArea area;
    auto& frame =
        WidgetBuilder(parent, "BoardFrame").Centred({}, {FrameWidth, FrameHeight}).Object();
    widgets.ThemedPanel(frame, ThemeColorName::BoardBorderColor, ThemeColorName::BoardBorderColor);

    WidgetBuilder background(frame, "BoardBackground");
    // The inset is 14 - 4 = 10, so the background reaches 4 under the frame's inner edge and
    // leaves a border of 10 in view around it.
    auto& backgroundImage =
        background.Fill(BoardBorder - 4).AddImage(Engine::BuiltinSprites::White());
    backgroundImage.raycastTarget = false;
    background.Object().drawsStill = true; // the blocks on it are the board's children
    auto& panel = background.Object().AddComponent<View::PanelView>();
    // The view keeps a pointer into the widgets' resources, so these have to outlive it.
    panel.themeProvider = &widgets.Resources().themeProvider;
    panel.backgroundImage = &backgroundImage;
    panel.backgroundColorName = ThemeColorName::BoardBackgroundColor;

    // Exactly the size of the cells, 14 inside the frame on each side. It is a sibling of the
    // background, not its child, so the moving blocks stay out of the object marked as drawing
    // still.
    auto& board = WidgetBuilder(frame, "Board").Centred({0, 0}, {BoardWidth, BoardHeight}).Object();
    area.boardView = &board.AddComponent<View::BoardView>();
    area.boardView->blockPrefab = BlockTemplate();
    // Copies the sprites in the content's order, so an index means the same block in both.
    area.boardView->blockSprites.assign(content.blocks.begin(), content.blocks.end());
    area.boardView->shadowBlockSprite = content.shadow;
    area.boardView->dustEffectPrefab = DustTemplate(content.dust);
    area.frame = &frame;
    return area;
}

} // namespace Stackfall
