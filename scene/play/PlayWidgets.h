// PlayWidgets: the looks the play screen's sections are made of: theme-coloured images, panels,
// labels and round buttons, drawn with the game's content and following the shared theme and
// localization.
#pragma once

#include "Script/View/Theme.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scene/PlaySceneResources.h"
#include "scene/content/GameContent.h"

#include <optional>
#include <string_view>

namespace Stackfall {

class PlayWidgets {
public:
    PlayWidgets(const Content::GameContent& content, PlaySceneResources& resources)
        : _content(content), _resources(resources) {}

    const Content::GameContent& Content() const { return _content; }
    PlaySceneResources& Resources() const { return _resources; }

    // Keeps `image` in the theme's colour.
    Engine::Ui::Image& Themed(Engine::Ui::Image& image, View::ThemeColorName color) const;
    // A panel face on `object`: the nine-slice panel coloured by the theme, its rim over it.
    void ThemedPanel(Engine::SceneObject& object, View::ThemeColorName face,
                     View::ThemeColorName rim) const;
    // A bold one-line label over `object` in the theme's colour; with a text identifier its
    // text follows the localization.
    Engine::Ui::Label& ThemedLabel(Engine::SceneObject& object, int fontSize,
                                   View::ThemeColorName color,
                                   std::optional<std::string_view> textID = {}) const;
    // A round face, its ring and an icon on `button`, each coloured by the theme.
    void RoundButtonLook(Engine::SceneObject& button, Engine::SpritePtr icon,
                         View::ThemeColorName face, View::ThemeColorName ring,
                         View::ThemeColorName iconColor) const;

private:
    const Content::GameContent& _content;
    PlaySceneResources& _resources;
};

} // namespace Stackfall
