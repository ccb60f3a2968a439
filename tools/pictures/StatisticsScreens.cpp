// The game-over dialog with its new-best line, in both languages, at a phone's and a desktop's
// size.
#include "tools/pictures/Pictures.h"

#include "tests/flows/DialogFlow.h"

#include "scene/content/SpanishLocalization.h"

#include <memory>
#include <string>

namespace Stackfall::Pictures {
namespace {

struct Language {
    const char* code;
    std::shared_ptr<const Model::Localization> texts;
};

struct Size {
    const char* name;
    Engine::Vector2 pixels;
};

} // namespace

int WriteStatisticsScreens(const std::filesystem::path& folder) {
    const Language languages[] = {
        {"en", std::make_shared<const Model::Localization>()},
        {"es", std::make_shared<const Model::Localization>(Content::SpanishLocalization())}};
    const Size sizes[] = {{"540x960", {540, 960}}, {"1920x1080", {1920, 1080}}};
    int failures = 0;
    for (const auto& language : languages) {
        for (const auto& size : sizes) {
            Engine::Testing::SceneDriverOptions driverOptions;
            driverOptions.font = Engine::HeadlessFont::PreferTrueType;
            driverOptions.screenSize = size.pixels;
            auto options = Testing::SeededPlay();
            options.localization = language.texts;
            const std::string suffix = std::string("-") + language.code + "-" + size.name + ".png";

            Testing::DialogFlow play(true, driverOptions, options);
            play.flow.Started();
            play.TheGame().Score->SetValue(4200);
            play.LoseLastLife();
            play.Driver().Step(30);
            if (!play.Driver().Screenshot((folder / ("game-over-new-best" + suffix)).string()))
                ++failures;
        }
    }
    return failures;
}

} // namespace Stackfall::Pictures
