// The languages the game speaks: English, in which its texts are written, and one more per
// translation catalogue. A language is chosen by a tag as the command line, the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or a browser give it.
#pragma once

#include "Script/Model/Localization.h"
#include "scene/content/Catalogue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Stackfall::Content {

class Languages {
public:
    Languages() = delete;

    // The catalogue of the first tag in `tags` that names a language the game speaks, or null
    // for English. Tags are separated by ':' or ','; each is like "pt-BR", "pt_BR.UTF-8",
    // "de-DE", "fr;q=0.8" or "es_ES@euro", in any case. A tag takes the catalogue of its
    // language and country, else of its language alone, else another country's of its
    // language ("pt_PT" reads pt_BR); "en", "C" and "POSIX" are English.
    static const Catalogue* Find(std::string_view tags);
    // The English texts with the catalogue's translations over them (English for null).
    static Model::Localization Texts(const Catalogue* catalogue);
    static std::shared_ptr<const Model::Localization> TextsFor(std::string_view tags);
    // What --lang accepts: "en" and the language of every catalogue.
    static std::vector<std::string> Codes();
};

} // namespace Stackfall::Content
