// What the screen pictures are drawn in: the two languages, and the phone, desktop and tablet
// sizes the dialog screens are looked at.
#pragma once

#include "Script/Model/Localization.h"
#include "engine/core/Vector2.h"
#include "scene/content/SpanishLocalization.h"

#include <array>
#include <memory>

namespace Stackfall::Pictures {

struct Language {
    const char* code;
    std::shared_ptr<const Model::Localization> texts;
};

struct Size {
    const char* name;
    Engine::Vector2 pixels;
};

inline std::array<Language, 2> Languages() {
    return {{{"en", std::make_shared<const Model::Localization>()},
             {"es", std::make_shared<const Model::Localization>(Content::SpanishLocalization())}}};
}

inline std::array<Size, 3> DialogSizes() {
    return {{{"540x960", {540, 960}}, {"1920x1080", {1920, 1080}}, {"1536x2048", {1536, 2048}}}};
}

} // namespace Stackfall::Pictures
