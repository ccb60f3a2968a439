// A translation catalogue, compiled from its gettext file in po/ at build time
// (scene/content/catalogue-table.py): each entry is a text's identifier, its English text and
// its translation. Entries the translator has not done, or marked fuzzy, are not in it.
#pragma once

#include <span>
#include <string_view>

namespace Stackfall::Content {

struct Catalogue {
    struct Entry {
        std::string_view id;
        std::string_view english; // the English text the translation was made from
        std::string_view text;
    };

    std::string_view language; // as the file is named: "es", "pt_BR"
    std::span<const Entry> entries;

    // Every translation, ordered by language.
    static std::span<const Catalogue> Translations();
    // The template (po/stackfall.pot): every identifier with its English text as the text.
    static const Catalogue& Template();
};

} // namespace Stackfall::Content
