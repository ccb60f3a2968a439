// Languages: matching language tags to catalogues.
#include "scene/content/Languages.h"

#include <cctype>

namespace Stackfall::Content {
namespace {

// Picks a translation catalogue from a list of language tags and builds the game's texts from it.
// Find splits the list and tries the tags in order; FindOne has ParseTag reduce a tag to language
// and country and compares these with the catalogues' own. Texts then lays the chosen catalogue
// over the English texts, and TextsFor does both steps at once. To callers of Find, null means
// English, whether asked for or left when nothing matches.
struct Tag {
    std::string language; // lower case, "" when the tag names none
    std::string country;  // upper case, "" when the tag has none
};

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string out;
    // tolower and toupper are undefined for negative values other than EOF, and a plain char may
    // be negative, hence the cast.
    for (const char c : text)
        out += char(change(static_cast<unsigned char>(c)));
    return out;
}

// "pt-BR", "pt_BR.UTF-8", "sr_RS@latin", "zh-Hant-TW;q=0.5": a language, then parts after
// '-' or '_', of which a two-letter one is the country (a four-letter one is a script).
Tag ParseTag(std::string_view text) {
    text = text.substr(0, text.find_first_of(".@;"));
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    Tag tag;
    std::size_t start = 0;
    for (bool first = true; start <= text.size(); first = false) {
        // With no separator left, `end` is the text's size and `start` then passes it, ending the
        // loop. "zh-Hant-TW" gives "zh", skips the four-letter part and takes "TW".
        const std::size_t end = std::min(text.find_first_of("-_", start), text.size());
        const std::string_view part = text.substr(start, end - start);
        if (first)
            tag.language = Cased(part, ::tolower);
        else if (part.size() == 2 && tag.country.empty())
            tag.country = Cased(part, ::toupper);
        start = end + 1;
    }
    return tag;
}

Tag CatalogueTag(const Catalogue& catalogue) {
    return ParseTag(catalogue.language);
}

// The catalogue of one tag; `english` is set when the tag asks for English.
const Catalogue* FindOne(std::string_view text, bool& english) {
    const Tag tag = ParseTag(text);
    if (tag.language == "en" || tag.language == "c" || tag.language == "posix") {
        english = true;
        return nullptr;
    }
    if (tag.language.empty())
        return nullptr;
    // Fallbacks for when no catalogue matches both language and country: one without a country
    // goes before the first one found for another country.
    const Catalogue* sameLanguage = nullptr;
    const Catalogue* languageAlone = nullptr;
    for (const Catalogue& catalogue : Catalogue::Translations()) {
        const Tag has = CatalogueTag(catalogue);
        if (has.language != tag.language)
            continue;
        if (has.country == tag.country)
            return &catalogue;
        if (has.country.empty())
            languageAlone = &catalogue;
        else if (!sameLanguage)
            sameLanguage = &catalogue;
    }
    return languageAlone ? languageAlone : sameLanguage;
}

} // namespace

// The order of the list decides; a weight such as ";q=0.5" is cut off in ParseTag and has no
// effect.
const Catalogue* Languages::Find(std::string_view tags) {
    std::size_t start = 0;
    while (start <= tags.size()) {
        const std::size_t end = std::min(tags.find_first_of(":,", start), tags.size());
        bool english = false;
        const std::string_view tag = tags.substr(start, end - start);
        if (const Catalogue* found = FindOne(tag, english))
            return found;
        // English ends the search, while an unknown language lets it go on: in "en:de" the "de" is
        // not looked at.
        if (english)
            return nullptr;
        start = end + 1;
    }
    return nullptr;
}

Model::Localization Languages::Texts(const Catalogue* catalogue) {
    Model::Localization texts;
    if (catalogue)
        for (const Catalogue::Entry& entry : catalogue->entries)
            texts.SetLocalizedTextForID(entry.id, std::string(entry.text));
    return texts;
}

std::shared_ptr<const Model::Localization> Languages::TextsFor(std::string_view tags) {
    return std::make_shared<const Model::Localization>(Texts(Find(tags)));
}

std::vector<std::string> Languages::Codes() {
    // FindOne answers "en" without consulting the catalogues, so it is listed by hand.
    std::vector<std::string> codes = {"en"};
    for (const Catalogue& catalogue : Catalogue::Translations())
        codes.emplace_back(catalogue.language);
    return codes;
}

} // namespace Stackfall::Content
