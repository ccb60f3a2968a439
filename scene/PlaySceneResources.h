// The shared records of a play scene, kept alive as long as its objects: the generated content,
// the theme provider with the four themes, and the localization provider with its record.
// Widgets hold plain pointers into these records, so they live on a component of the scene's
// first object and go with the scene.
#pragma once

#include "Script/Model/Localization.h"
#include "Script/Model/LocalizationProvider.h"
#include "Script/View/ThemeProvider.h"
#include "engine/core/Component.h"
#include "scene/content/GameContent.h"

#include <memory>

namespace Stackfall {

class PlaySceneResources : public Engine::Component {
public:
    PlaySceneResources(std::shared_ptr<const Content::GameContent> content,
                       std::shared_ptr<const Model::Localization> localization)
        : content(std::move(content)) {
        localizationProvider.currentLocalization = std::move(localization);
    }

    std::shared_ptr<const Content::GameContent> content;
    View::ThemeProvider themeProvider;
    Model::LocalizationProvider localizationProvider;
};

} // namespace Stackfall
