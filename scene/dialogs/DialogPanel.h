// DialogPanel: the frame every dialog of the play screen shares: a dimmed backdrop over the
// whole screen that keeps pointer presses from the game, a rounded panel with its rim, and a
// title label across the top. The root's own rectangle is the panel's, so what a dialog places
// relative to its rectangle (the stars, the message band) is placed relative to the panel.
#pragma once

#include "scene/dialogs/DialogArt.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/WidgetBuilder.h"

#include <optional>
#include <string>
#include <string_view>

namespace Stackfall::Dialogs {

class DialogPanel {
public:
    // Reference pixels.
    static constexpr float TitleBandHeight = 220;
    static constexpr int TitleFontSize = 76;
    static constexpr float BackdropAlpha = 0.55f;
    static constexpr int ButtonFontSize = 50;
    // The rim left around a button's face.
    static constexpr float ButtonRim = 6;

    struct Parts {
        Engine::SceneObject* root = nullptr;
        Engine::Ui::Label* title = nullptr;
    };

    DialogPanel() = delete;

    // A centred panel of `size` under `parent` (a canvas or an object under one). Its colours
    // follow the theme; a title identifier fixes the title's text, else the dialog sets it.
    static Parts Build(Engine::SceneObject& parent, std::string name, Engine::Vector2 size,
                       const DialogArt& art, std::optional<std::string_view> titleTextID = {});
    // A sliced face over the widget's rectangle (the default widget sprite when `sprite` is
    // null) in a theme colour; pointer presses pass through it.
    static Engine::Ui::Image& AddThemedFace(Engine::Ui::WidgetBuilder widget,
                                            const Engine::SpritePtr& sprite, const DialogArt& art,
                                            View::ThemeColorName colorName);
    // The look of a dialog button on an object that has its rectangle and its control: a white
    // rim (an image on the object itself), a face in the theme's button colour (the control's
    // target graphic) and a centred label, returned.
    static Engine::Ui::Label& AddButtonLook(Engine::SceneObject& button, const DialogArt& art,
                                            std::optional<std::string_view> textID = {},
                                            int fontSize = ButtonFontSize);
    // A centred bold label on `object`, one line.
    static Engine::Ui::Label& AddPlainLabel(Engine::SceneObject& object, int fontSize);
    // The same in a theme colour; with an identifier its text follows
    // the localization.
    static Engine::Ui::Label& AddLabel(Engine::SceneObject& object, const DialogArt& art,
                                       View::ThemeColorName colorName, int fontSize,
                                       std::optional<std::string_view> textID = {});
};

} // namespace Stackfall::Dialogs
