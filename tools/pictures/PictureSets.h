// What the screen pictures are drawn in: every language, and the phone, desktop and tablet
// sizes the dialog screens are looked at.
#pragma once

#include "Script/Model/Localization.h"
#include "engine/core/Vector2.h"
#include "scene/content/Languages.h"

#include <array>
#include <memory>
#include <vector>

namespace Stackfall::Pictures {

struct Language {
    const char* code;
    std::shared_ptr<const Model::Localization> texts;
};

struct Size {
    const char* name;
    Engine::Vector2 pixels;
};

// English, then every translation.
inline std::vector<Language> Languages() {
    std::vector<Language> out = {{"en", std::make_shared<const Model::Localization>()}};
    for (const Content::Catalogue& catalogue : Content::Catalogue::Translations())
        out.push_back({catalogue.language.data(), std::make_shared<const Model::Localization>(
                                                      Content::Languages::Texts(&catalogue))});
    return out;
}

inline std::array<Size, 3> DialogSizes() {
    return {{{"540x960", {540, 960}}, {"1920x1080", {1920, 1080}}, {"1536x2048", {1536, 2048}}}};
}

} // namespace Stackfall::Pictures
