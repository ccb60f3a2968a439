// PlayDialogs: the play screen's dialogs in two calls, for the play scene's builder:
//   1. CreateNavigator(scene) before the game controller is created: components update in
//      creation order, and the navigator must take a dialog's keys before the controller (and
//      the falling piece) can read them.
//   2. Build(...) any time later: a canvas of its own with the alert dialog, the settings
//      dialog and its second page, the statistics screen and the CONTROLS screen, wired into
//      the navigator. Its sorting order places it among the other layers (dialogs sit above
//      the play canvas; celebrations that must show over the level-complete dialog need a
//      higher one).
#pragma once

#include "scene/dialogs/DialogArt.h"

namespace Engine {
class Scene;
}

namespace Engine::Ui {
class Canvas;
}

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::Content {
struct GameContent;
}

namespace Stackfall::View {
class AlertView;
class ControlsView;
class DialogNavigator;
class NewBestLine;
class OptionsView;
class SettingsView;
class StatisticsView;
} // namespace Stackfall::View

namespace Stackfall::Dialogs {

struct PlayDialogs {
    Engine::Ui::Canvas* canvas = nullptr;
    View::AlertView* alertView = nullptr;
    View::SettingsView* settingsView = nullptr;
    View::OptionsView* optionsView = nullptr;
    View::ControlsView* controlsView = nullptr;
    View::DialogNavigator* navigator = nullptr;
    View::NewBestLine* newBestLine = nullptr;
    View::StatisticsView* statisticsView = nullptr;

    static View::DialogNavigator& CreateNavigator(Engine::Scene& scene);
    static PlayDialogs Build(Engine::Scene& scene, const DialogArt& art,
                             Audio::AudioPlayer* audioPlayer, View::DialogNavigator& navigator,
                             int sortingOrder);
    // The game's panel, rim and stars, with the shared records.
    static DialogArt ArtFrom(const Content::GameContent& content,
                             View::ThemeProvider* themeProvider,
                             Model::LocalizationProvider* localizationProvider);
};

} // namespace Stackfall::Dialogs
