// The STATISTICS screen with no games and with ten best games, and the game-over dialog with
// its new-best line, in both languages, at a phone's, a desktop's and a tablet's size.
#include "tools/pictures/PictureSets.h"
#include "tools/pictures/Pictures.h"

#include "tests/flows/DialogFlow.h"
#include "tests/flows/StoredStatistics.h"

#include <memory>
#include <string>

namespace Stackfall::Pictures {
namespace {

// Plays a seeded game for each picture, steps it to the wanted dialog and saves a screenshot as a
// PNG. WriteStatisticsScreens pairs every language with every dialog size and asks for three
// pictures per pair. The writers build their own DialogFlow from the screen and language options,
// so the size and texts are fixed before play starts. They report success as a bool, which the
// caller turns into a count of failures.
Engine::Testing::SceneDriverOptions Screen(Engine::Vector2 pixels) {
    Engine::Testing::SceneDriverOptions options;
    options.font = Engine::HeadlessFont::PreferTrueType;
    options.screenSize = pixels;
    return options;
}

PlaySceneOptions InLanguage(const Language& language) {
    auto options = Testing::SeededPlay();
    options.localization = language.texts;
    return options;
}

// The screen opened from the pause menu over `bestGames` stored games.
bool WriteStatistics(const std::filesystem::path& file, const Language& language, const Size& size,
                     std::size_t bestGames) {
    Testing::DialogFlow play(true, Screen(size.pixels), InLanguage(language));
    // The games are stored before the flow starts and before the pause menu opens the screen, so
    // they are already there when it is shown.
    Testing::StoredStatistics::Store(bestGames);
    play.flow.Started();
    play.Controller().OnPauseButtonTap();
    play.Driver().Step();
    // If the choice fails there is nothing right to photograph, so no file is written and the
    // caller counts one failure.
    if (!play.Choose("statistics"))
        return false;
    play.Driver().Step(10);
    return play.Driver().Screenshot(file.string());
}

bool WriteGameOverNewBest(const std::filesystem::path& file, const Language& language,
                          const Size& size) {
    Testing::DialogFlow play(true, Screen(size.pixels), InLanguage(language));
    play.flow.Started();
    // The score has to be set while the game still runs: losing the last life ends it, and the
    // dialog is pictured with the score held at that moment.
    play.TheGame().Score->SetValue(4200);
    play.LoseLastLife();
    play.Driver().Step(30);
    return play.Driver().Screenshot(file.string());
}

} // namespace

int WriteStatisticsScreens(const std::filesystem::path& folder) {
    const auto languages = Languages();
    const auto sizes = DialogSizes();
    int failures = 0;
    for (const auto& language : languages) {
        for (const auto& size : sizes) {
            const std::string suffix = std::string("-") + language.code + "-" + size.name + ".png";
            // A failed picture adds 1 and the loops go on, so one failure does not cost the other
            // pictures.
            failures +=
                WriteStatistics(folder / ("statistics-empty" + suffix), language, size, 0) ? 0 : 1;
            // The number of games follows the capacity of the best scores, but the "ten" in the
            // file name is plain text and must be changed by hand if the capacity changes.
            failures += WriteStatistics(folder / ("statistics-ten" + suffix), language, size,
                                        Model::BestScores::Capacity)
                            ? 0
                            : 1;
            failures +=
                WriteGameOverNewBest(folder / ("game-over-new-best" + suffix), language, size) ? 0
                                                                                               : 1;
        }
    }
    return failures;
}

} // namespace Stackfall::Pictures
