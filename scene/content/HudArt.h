// The small pictures of the play screen's interface: hearts for the lives, stars for the
// level-complete dialog, the nine-slice panel, round button faces and the particle sprites.
//
// All are drawn at 100 pixels per unit, like the 1080 x 1920 reference canvas: a 128-pixel
// heart is 128 reference pixels wide before the widget that shows it resizes it.
#pragma once

#include "engine/render/Sprite.h"

namespace Stackfall::Content {

class HudArt {
public:
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr int IconSize = 128;
    static constexpr int PanelSize = 96;
    static constexpr float PanelSlice = 36.0f;

    // A red heart with a dark outline and a light spot (a life left).
    static Engine::SpritePtr HeartFull();
    // The same outline over a dim translucent fill (a life lost).
    static Engine::SpritePtr HeartEmpty();
    // A bevelled gold star, tilted by the given angle (the stars of a row fan out).
    static Engine::SpritePtr Star(float tiltDegrees, const std::string& name);
    // A star not earned: a light outline over a dim fill.
    static Engine::SpritePtr StarEmpty();

    // White rounded rectangle, nine-sliced, to be tinted: the face of panels and buttons.
    static Engine::SpritePtr Panel();
    // Only the rim of Panel(), nine-sliced the same way: laid over the face, tinted apart.
    static Engine::SpritePtr PanelBorder();
    // A white disc and a white ring of the same size, for the round on-screen buttons.
    static Engine::SpritePtr ButtonFace();
    static Engine::SpritePtr ButtonRing();
    // A dark translucent disc, drawn untinted behind an on-screen button so that its light
    // icon and ring read on any background picture, the palest included.
    static Engine::SpritePtr ButtonShade();

    // A soft white puff (dust of a locking piece; tinted by the particle colour).
    static Engine::SpritePtr Dust();
    // A bright point with four short rays (fireworks).
    static Engine::SpritePtr Spark();

    static Engine::SpritePtr MakeSprite(Engine::TexturePtr texture,
                                        Engine::SpriteBorder border = {});
};

} // namespace Stackfall::Content
