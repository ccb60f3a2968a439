// PlayDialogs: the dialog canvas, its dialogs and the navigator.
#include "scene/dialogs/PlayDialogs.h"

#include "Script/View/ControlsView.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/OptionsView.h"
#include "Script/View/SettingsView.h"
#include "Script/View/StatisticsView.h"
#include "scene/content/GameContent.h"
#include "scene/dialogs/AlertViewBuilder.h"
#include "scene/dialogs/ControlsViewBuilder.h"
#include "scene/dialogs/NewBestLineBuilder.h"
#include "scene/dialogs/OptionsViewBuilder.h"
#include "scene/dialogs/SettingsViewBuilder.h"
#include "scene/dialogs/StatisticsViewBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Stackfall::Dialogs {

// Creates the navigator on an object of its own, then builds the dialogs under one canvas and
// connects them to it. The navigator is passed back into Build, so it has to exist first; ArtFrom
// prepares the art that the dialog builders share. The returned struct only holds plain pointers
// to components that live on the scene's objects.
View::DialogNavigator& PlayDialogs::CreateNavigator(Engine::Scene& scene) {
    return scene.CreateObject("DialogNavigator").AddComponent<View::DialogNavigator>();
}

PlayDialogs PlayDialogs::Build(Engine::Scene& scene, const DialogArt& art,
                               Audio::AudioPlayer* audioPlayer, View::DialogNavigator& navigator,
                               int sortingOrder) {
    PlayDialogs dialogs;
    // One build call around all the dialogs, so the links between them are set before any of them
    // wakes.
    scene.Build([&] {
        Engine::SceneObject& object = scene.CreateObject("DialogCanvas");
        dialogs.canvas = &object.AddComponent<Engine::Ui::Canvas>();
        dialogs.canvas->scaling = Engine::Ui::CanvasScaling::FitSafeArea;
        dialogs.canvas->sortingOrder = sortingOrder;
        dialogs.alertView = &AlertViewBuilder::Build(object, art);
        dialogs.settingsView = &SettingsViewBuilder::Build(object, art, audioPlayer);
        // Needs the alert dialog built first: the line becomes a child of that dialog, not of the
        // canvas.
        dialogs.newBestLine = &NewBestLineBuilder::Build(*dialogs.alertView, art);
        dialogs.optionsView = &OptionsViewBuilder::Build(object, art, audioPlayer);
        // The settings dialog gets a direct pointer to its second page, besides the page's entry
        // in the navigator's list.
        dialogs.settingsView->optionsView = dialogs.optionsView;
        dialogs.controlsView = &ControlsViewBuilder::Build(object, art, audioPlayer);
        navigator.alertView = dialogs.alertView;
        navigator.settingsView = dialogs.settingsView;
        dialogs.statisticsView = &StatisticsViewBuilder::Build(object, art, audioPlayer);
        // The alert and settings dialogs have fields of their own; the other three go into this
        // list. Entries are appended, so a second Build with the same navigator would keep the
        // earlier ones.
        navigator.dialogs.push_back(dialogs.statisticsView);
        navigator.dialogs.push_back(dialogs.optionsView);
        navigator.dialogs.push_back(dialogs.controlsView);
        dialogs.navigator = &navigator;
    });
    return dialogs;
}

DialogArt PlayDialogs::ArtFrom(const Content::GameContent& content,
                               View::ThemeProvider* themeProvider,
                               Model::LocalizationProvider* localizationProvider) {
    // The backdrop's sorting order stays unset, so each backdrop draws with its dialog.
    DialogArt art;
    art.panel = content.panel;
    art.panelBorder = content.panelBorder;
    art.stars = content.stars;
    // Drop has no on-screen button.
    art.controlIcons = {content.iconLeft,   content.iconRight, content.iconDown,
                        content.iconRotate, nullptr,           content.iconPause};
    art.themeProvider = themeProvider;
    art.localizationProvider = localizationProvider;
    return art;
}

} // namespace Stackfall::Dialogs
