// The settings' two pages and the CONTROLS screen (as shown, and waiting for a key), in both
// languages, at a phone's, a desktop's and a tablet's size, each reached from the paused game's
// menu as a player reaches it.
#include "tools/pictures/PictureSets.h"
#include "tools/pictures/Pictures.h"

#include "tests/flows/DialogFlow.h"

#include "Script/View/ControlsView.h"
#include "engine/ui/Button.h"

#include <cstdio>
#include <memory>
#include <string>

namespace Stackfall::Pictures {
namespace {

struct Screen {
    const char* name;
    // From the paused game's menu to the screen; false when a step could not be taken.
    bool (*reach)(Testing::DialogFlow&);
};

bool ReachSettings(Testing::DialogFlow& play) {
    return play.Choose("settings");
}

bool ReachMoreOptions(Testing::DialogFlow& play) {
    return ReachSettings(play) && play.ClickObject(play.SettingsDialog().moreButton->Object());
}

bool ReachControls(Testing::DialogFlow& play) {
    return play.Choose("controls");
}

bool ReachControlsWaiting(Testing::DialogFlow& play) {
    // The turn key: its row is in the middle of the table.
    return ReachControls(play) &&
           play.ClickObject(play.Controller().controlsView->rows[3].keyboard.button->Object());
}

bool WriteScreen(const std::filesystem::path& file, const Screen& screen, const Language& language,
                 const Size& size) {
    Engine::Testing::SceneDriverOptions driverOptions;
    driverOptions.font = Engine::HeadlessFont::PreferTrueType;
    driverOptions.screenSize = size.pixels;
    auto options = Testing::SeededPlay();
    options.localization = language.texts;
    Testing::DialogFlow play(true, driverOptions, options);
    play.flow.Started();
    play.Controller().OnPauseButtonTap();
    play.Driver().Step();
    if (!screen.reach(play)) {
        std::fprintf(stderr, "%s: the screen could not be reached\n", file.c_str());
        return false;
    }
    play.Driver().Step(30);
    return play.Driver().Screenshot(file.string());
}

} // namespace

int WriteControlsScreens(const std::filesystem::path& folder) {
    const auto languages = Languages();
    const auto sizes = DialogSizes();
    const Screen screens[] = {{"settings", ReachSettings},
                              {"more-options", ReachMoreOptions},
                              {"controls", ReachControls},
                              {"controls-waiting", ReachControlsWaiting}};
    int failures = 0;
    for (const Language& language : languages)
        for (const Size& size : sizes)
            for (const Screen& screen : screens) {
                const std::string file =
                    std::string(screen.name) + "-" + language.code + "-" + size.name + ".png";
                failures += WriteScreen(folder / file, screen, language, size) ? 0 : 1;
            }
    return failures;
}

} // namespace Stackfall::Pictures
