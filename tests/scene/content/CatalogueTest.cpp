// The translation catalogues against the game's texts, and the choice of a catalogue by a
// language tag.
#include "scene/content/Catalogue.h"

#include "Script/Model/Localization.h"
#include "Script/Model/TextID.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/Utf8.h"
#include "scene/content/Languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Stackfall::Content {
namespace {

using Model::Localization;

// The "{0}", "{1}" ... of a text, sorted, with repeats.
std::vector<std::string> Placeholders(std::string_view text) {
    // The result is sorted because a translation may put its placeholders in another order, and
    // repeats are kept so that losing one of two equal ones still shows. "{1} / {0}" and "{0} /
    // {1}" both give "{0}", "{1}".
    std::vector<std::string> out;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // With no closing brace after this point, no later opening brace can have one either, so
        // the scan may stop.
        if (close == std::string_view::npos)
            break;
        out.emplace_back(text.substr(open, close - open + 1));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Name(const Catalogue& catalogue) {
    // The template is the catalogue with an empty language, and is named as such in failure
    // messages.
    return catalogue.language.empty() ? "stackfall.pot" : std::string(catalogue.language) + ".po";
}

// The template goes through the same checks as the translations. The pointers refer to Catalogue's
// own objects and own nothing.
std::vector<const Catalogue*> EveryCatalogue() {
    std::vector<const Catalogue*> all = {&Catalogue::Template()};
    for (const Catalogue& catalogue : Catalogue::Translations())
        all.push_back(&catalogue);
    return all;
}

TEST(Catalogue, EveryCatalogueHasEveryTextOfTheGameAndNoOther) {
    // A default Localization holds the English texts, the reference for every msgid.
    const Localization english;
    const auto& ids = Localization::Identifiers();
    // Without this an empty list of translations would pass, as the loop would still run for the
    // template.
    ASSERT_FALSE(Catalogue::Translations().empty());
    for (const Catalogue* catalogue : EveryCatalogue()) {
        SCOPED_TRACE(Name(*catalogue));
        std::map<std::string_view, const Catalogue::Entry*> byId;
        for (const Catalogue::Entry& entry : catalogue->entries) {
            // Entered before the identifier is checked, so unknown ones count in the size
            // comparison below as well. A repeated identifier overwrites its earlier entry and
            // leaves the map smaller than the list.
            byId[entry.id] = &entry;
            const std::string& source = english.GetLocalizedTextForID(entry.id);
            // The lookup answers "<null>" for an identifier it does not know. The other
            // comparisons are skipped then, as they would only compare with that marker.
            if (source == "<null>") {
                ADD_FAILURE() << "\"" << entry.id << "\" is no text of the game";
                continue;
            }
            // A translation made from another English text is out of date.
            EXPECT_EQ(entry.english, source) << entry.id << ": msgid is not the English text";
            EXPECT_EQ(Placeholders(entry.text), Placeholders(source))
                << entry.id << ": \"" << entry.text << "\" has other placeholders than \"" << source
                << "\"";
        }
        // The loop above finds entries too many; this one finds those that are lacking.
        for (std::string_view id : ids)
            EXPECT_TRUE(byId.contains(id)) << "\"" << id << "\" is missing, fuzzy or empty";
        EXPECT_EQ(byId.size(), catalogue->entries.size()) << "an identifier appears twice";
    }
}

TEST(Catalogue, EveryLetterHasAGlyphOfTheBuiltInFont) {
    // Where no TrueType font is found, the built-in one draws every text.
    for (const Catalogue* catalogue : EveryCatalogue()) {
        for (const Catalogue::Entry& entry : catalogue->entries) {
            // The loop has no step of its own: Next moves pos past the character it decodes, which
            // may take several bytes.
            for (std::size_t pos = 0; pos < entry.text.size();) {
                const char32_t c = Engine::Utf8::Next(entry.text, pos);
                EXPECT_TRUE(Engine::BuiltinFont::HasGlyph(c))
                    << Name(*catalogue) << " " << entry.id << ": U+" << std::hex << int(c);
            }
        }
    }
}

TEST(Languages, ACatalogueTranslatesOverTheEnglishTexts) {
    // One entry has an identifier of the game and one does not. The unknown one must not disturb
    // the rest, and a text without an entry, such as the score, stays English.
    const Catalogue::Entry entries[] = {
        {Model::TextID::NextPiece, "NEXT", "SIGUIENTE"},
        {"no-such-text", "X", "Y"},
    };
    const Catalogue partial{"xx", entries};
    const Localization texts = Languages::Texts(&partial);
    EXPECT_EQ(texts.GetLocalizedTextForID(Model::TextID::NextPiece), "SIGUIENTE");
    EXPECT_EQ(texts.GetLocalizedTextForID(Model::TextID::Score), "SCORE");
    // A null catalogue stands for plain English, which is also what Find returns for it.
    EXPECT_EQ(Languages::Texts(nullptr).GetLocalizedTextForID(Model::TextID::NextPiece), "NEXT");
}

TEST(Languages, ATagFindsItsLanguageAsEnvironmentsAndBrowsersWriteIt) {
    struct Case {
        const char* tags;
        const char* language; // "" for English
    };
    // A list is tried from left to right: "it_IT:de" finds no Italian and goes on to German, while
    // "en:de" stops at English and never reaches German.
    const Case cases[] = {
        {"es", "es"},
        {"es_ES.UTF-8", "es"},
        {"es-419", "es"},
        {"ES_es@euro", "es"},
        {"fr", "fr"},
        {"fr-CA", "fr"},
        {"de-DE", "de"},
        {"de_AT.UTF-8", "de"},
        {"pt-BR", "pt_BR"},
        {"pt_BR", "pt_BR"},
        {"pt", "pt_BR"},    // the one Portuguese there is
        {"pt_PT", "pt_BR"}, // rather than English
        {"en_US.UTF-8", ""},
        {"C", ""},
        {"POSIX", ""},
        {"", ""},
        {"it_IT:de", "de"},         // LANGUAGE lists fallbacks
        {"it-IT:de-DE", "de"},      // as the browser page lists them
        {"en:de", ""},              // English first is English
        {"xx, fr;q=0.8, de", "fr"}, // as a browser's Accept-Language
        {"german", ""},
    };
    for (const Case& c : cases) {
        const Catalogue* found = Languages::Find(c.tags);
        // Find returns null both when English is asked for and when no listed language is known,
        // so both cases are written as "" in the table.
        EXPECT_EQ(found ? found->language : "", c.language) << c.tags;
    }
}

} // namespace
} // namespace Stackfall::Content
