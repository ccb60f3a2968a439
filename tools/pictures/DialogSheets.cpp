// Every dialog in every theme through the headless rasteriser, over the game's art, with the
// focus ring moved off the first control: one contact sheet per theme, and one of the default
// theme in Spanish.
#include "tools/pictures/PictureSets.h"
#include "tools/pictures/Pictures.h"

#include "tests/flows/StoredStatistics.h"
#include "tests/support/TemporaryStorage.h"

#include "Script/LevelCompletePanel.h"
#include "Script/Model/Settings.h"
#include "Script/StatsRecorder.h"
#include "Script/View/AlertView.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/SettingsView.h"
#include "Script/View/StatisticsView.h"
#include "scene/content/GameContent.h"
#include "scene/dialogs/PlayDialogs.h"

#include "engine/device/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <string>

namespace Stackfall::Pictures {
namespace {

using Engine::SceneObject;

// The headless screen, the frame drawn from it and the cells of the contact sheet all use this
// size, which lets shots be copied without scaling.
constexpr int ShotWidth = 540, ShotHeight = 960;

// One dialog to photograph. The function gets all four dialogs and opens the one it needs; the key
// that moves the focus is pressed by RenderShot afterwards.
struct Shot {
    const char* name;
    // Opens the dialog; the navigator may be given a key to show a moved focus.
    std::function<void(View::AlertView&, View::SettingsView&, LevelCompletePanel&,
                       View::StatisticsView&)>
        open;
};

// Fills the shared alert anew. The button actions are empty because no button is ever pressed
// here. The id equal to onlineOnly, such as "extra-life", gets true as its last argument and the
// others false.
void Menu(View::AlertView& alert, std::string_view title,
          std::initializer_list<std::string_view> ids, std::string_view onlineOnly = {}) {
    alert.ClearButtons();
    alert.SetTitle(title);
    for (auto id : ids)
        alert.AddButton(
            id, [] {}, {}, true, id == onlineOnly);
    alert.Show();
}

const Shot Shots[] = {
    {"pause",
     [](auto& a, auto&, auto&, auto&) {
         Menu(a, "game-paused", {"resume", "new-game", "settings", "backgrounds", "statistics"});
     }},
    {"game-over offline",
     [](auto& a, auto&, auto&, auto&) {
         // Comes before the menu is built, so the dialog is already offline when its buttons are
         // added.
         Engine::Device::OverrideReachability(Engine::NetworkReachability::NotReachable);
         Menu(a, "game-finished", {"extra-life", "play-again"}, "extra-life");
     }},
    {"level complete, 2 stars",
     [](auto& a, auto&, auto&, auto&) {
         // Does not go through Menu: the stars are set and the buttons added after the alert is
         // shown.
         a.ClearButtons();
         a.ClearStars();
         a.SetTitle("level-complete");
         a.Show();
         a.ShowStars(2);
         a.AddButton("next-level", [] {});
         a.AddButton("restart-level", [] {});
     }},
    {"backgrounds",
     [](auto& a, auto&, auto&, auto&) {
         Menu(a, "backgrounds",
              {"background1", "background2", "background3", "background4", "close"});
         a.MarkButton("background4"); // the picture on screen
     }},
    {"play offline",
     [](auto& a, auto&, auto&, auto&) {
         Menu(a, "play-offline", {"yes", "no"});
     }},
    {"settings", [](auto&, auto& s, auto&, auto&) { s.Show({}); }},
    {"level-complete panel", [](auto&, auto&, auto& p, auto&) { p.ShowPanel(); }},
    {"statistics, ten best games", [](auto&, auto&, auto&, auto& v) { v.Show({}); }},
};

// Builds services, backend, scene and dialogs anew for a single picture, so no dialog is left open
// from the shot before.
Engine::Texture RenderShot(const Content::GameContent& content, int themeIndex, const Shot& shot,
                           const Model::Localization& texts) {
    Engine::Services::Start();
    Engine::HeadlessOptions options;
    options.screenSize = {ShotWidth, ShotHeight};
    Engine::HeadlessBackend backend(options);
    Engine::Scene scene(backend);
    // The index also picks the ThemeType below and the file name in WriteDialogSheets, so all
    // three must keep the same order.
    const View::Theme themes[] = {content.defaultTheme, content.autumnTheme, content.summerTheme,
                                  content.tealTheme};
    // This and the localization are passed on by address, so both must stay in place until the
    // last frame has run.
    View::ThemeProvider themeProvider{themes[themeIndex]};
    Model::Settings::SetTheme(static_cast<Model::Settings::ThemeType>(themeIndex));
    Model::LocalizationProvider localization{std::make_shared<Model::Localization>(texts)};

    auto& navigator = Dialogs::PlayDialogs::CreateNavigator(scene);
    scene.CreateObject("Camera").AddComponent<Engine::Camera>().backgroundColor =
        themes[themeIndex].gameBackgroundColor;
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Ui::Canvas>();
    auto& picture = canvas.CreateChild("Background").AddComponent<Engine::Ui::Rect>();
    picture.Stretch();
    // The remainder keeps the index in range if there are fewer backgrounds than themes: with
    // three, theme 3 would use background 0.
    picture.Object().AddComponent<Engine::Ui::Image>().sprite =
        content.backgrounds.Get(std::size_t(themeIndex) % content.backgrounds.Size());

    const Dialogs::PlayDialogs dialogs = Dialogs::PlayDialogs::Build(
        scene, Dialogs::PlayDialogs::ArtFrom(content, &themeProvider, &localization), nullptr,
        navigator, 10);
    auto& alert = *dialogs.alertView;
    auto& settings = *dialogs.settingsView;
    // This panel does not come from PlayDialogs, so it is created here and the navigator is told
    // of it by hand.
    auto& panel = scene.CreateObject("Panel").AddComponent<LevelCompletePanel>();
    navigator.levelCompletePanel = &panel;
    StatsRecorder stats;
    // Reads the games that WriteDialogSheets stored before the first shot.
    stats.Load();
    dialogs.statisticsView->stats = &stats;

    // The order matters: the dialog has to be open before the key is pressed, or the key would not
    // move its focus.
    scene.Frame();
    shot.open(alert, settings, panel, *dialogs.statisticsView);
    backend.TapKey(Engine::Key::Down); // shows the focus ring away from the first control
    for (int i = 0; i < 90; ++i)
        scene.Frame(); // stars grown
    Engine::Texture frame(ShotWidth, ShotHeight);
    Engine::SoftwareRasterizer::Draw(scene.LastDrawList(), frame);
    return frame;
}

} // namespace

int WriteDialogSheets(const std::filesystem::path& folder) {
    // Has to live until the last sheet is done, since each shot loads its statistics from storage
    // again.
    Testing::TemporaryStorage storage;
    Testing::StoredStatistics::Store(Model::BestScores::Capacity);
    int failures = 0;
    const auto content = Content::GameContent::Create("");
    const char* themeNames[] = {"default", "autumn", "summer", "teal"};
    constexpr int columns = 4;
    constexpr int count = int(std::size(Shots));
    // Rounds up so that a part-filled row still gets its space: 8 shots make 2 rows, 9 would make
    // 3.
    constexpr int rows = (count + columns - 1) / columns;
    // Every theme in English, and the default theme in every other language.
    const auto languages = Languages();
    // The first four sheets are the themes in English. English is then taken off the language
    // count, so two languages give five sheets.
    const int sheets = 4 + int(languages.size()) - 1;
    for (int sheetIndex = 0; sheetIndex < sheets; ++sheetIndex) {
        const int theme = sheetIndex < 4 ? sheetIndex : 0;
        // Sheets 0 to 3 all come to index 0, which is English; sheet 4 takes language 1, sheet 5
        // language 2.
        const Language& language = languages[std::size_t(std::max(0, sheetIndex - 3))];
        Engine::Texture sheet(columns * ShotWidth, rows * ShotHeight);
        for (int i = 0; i < count; ++i) {
            const Engine::Texture shot = RenderShot(content, theme, Shots[i], *language.texts);
            // Fills the grid row by row: shot 5 goes to column 1, row 1, at (540, 960).
            const int x0 = (i % columns) * ShotWidth, y0 = (i / columns) * ShotHeight;
            for (int y = 0; y < ShotHeight; ++y)
                for (int x = 0; x < ShotWidth; ++x)
                    sheet.At(x0 + x, y0 + y) = shot.At(x, y);
        }
        // Without the language code, a translated sheet would overwrite the English one of the
        // default theme.
        const std::string suffix = sheetIndex < 4 ? "" : std::string("_") + language.code;
        const std::string name = std::string("dialogs_") + themeNames[theme] + suffix + ".png";
        if (!Engine::ImageFile::SavePng(sheet, (folder / name).string()))
            ++failures;
    }
    return failures;
}

} // namespace Stackfall::Pictures
