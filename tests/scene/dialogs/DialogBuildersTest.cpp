// The built dialogs: their colours follow the theme in use, and an open dialog keeps pointer
// presses from whatever lies behind it.
#include "Script/View/DialogScene.h"

#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/SettingsView.h"
#include "scene/content/Themes.h"
#include "scene/dialogs/AlertViewBuilder.h"
#include "scene/dialogs/DialogPanel.h"
#include "scene/dialogs/PlayDialogs.h"
#include "scene/dialogs/SettingsViewBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Stackfall;
using Engine::SceneObject;

// Each test gets its own theme provider and a DialogArt pointing at it; the canvas, the scene and
// the frame and input helpers come from the base fixture.
class DialogBuildersTest : public Testing::DialogScene {
protected:
    View::ThemeProvider themes{Content::Themes::Default()};
    // Holds the address of themes, not a copy, so a test that assigns themes.currentTheme later
    // changes what the built dialogs read. The other art fields keep their defaults.
    Dialogs::DialogArt art = [this] {
        Dialogs::DialogArt a;
        a.themeProvider = &themes;
        return a;
    }();
    // The object must carry an Image: the component is dereferenced unchecked.
    static Engine::Color ColorOf(SceneObject& object) {
        return object.GetComponent<Engine::Ui::Image>()->color;
    }
};

TEST_F(DialogBuildersTest, ColoursFollowTheThemeInUse) {
    View::AlertView& alert = Dialogs::AlertViewBuilder::Build(canvas, art);
    View::SettingsView& settings = Dialogs::SettingsViewBuilder::Build(canvas, art, nullptr);
    // Emptied first so that Buttons()[0] below is the button added here.
    alert.ClearButtons();
    alert.AddButton("resume", {});
    alert.Show();
    settings.Show({});
    // Both dialogs run under the default theme before the switch, so the checks below see a change
    // of colour and not just the first colouring.
    Frames();
    // Only the provider is touched. No dialog is told, so the new colours have to arrive during
    // the frames that follow.
    themes.currentTheme = Content::Themes::Teal();
    Frames();
    const View::Theme& teal = themes.currentTheme;
    EXPECT_EQ(ColorOf(*alert.Object().FindChild("Panel")), teal.menuBackgroundColor);
    EXPECT_EQ(ColorOf(*alert.Buttons()[0]->Object().FindChild("Face")), teal.buttonBackgroundColor);
    EXPECT_EQ(alert.titleText->color, teal.menuTextColor);
    EXPECT_EQ(alert.Buttons()[0]->Text()->color, teal.buttonTextColor);
    EXPECT_EQ(ColorOf(*settings.Object().FindChild("Panel")), teal.menuBackgroundColor);
    SceneObject& music = settings.musicToggle->Object();
    // The toggle's state picks which of two colours is right, so it is read instead of assumed.
    const bool on = settings.musicToggle->IsOn();
    EXPECT_EQ(ColorOf(*music.FindChild("Background")),
              on ? teal.toggleBackgroundColorSelected : teal.toggleBackgroundColor);
}

TEST_F(DialogBuildersTest, AnOpenDialogKeepsPressesFromWhatLiesBehind) {
    // An on-screen button near the bottom of the screen, outside the dialog's panel.
    auto& behind = canvas.CreateChild("Behind").AddComponent<Engine::Ui::Rect>();
    behind.anchoredPosition = {0, -850};
    behind.sizeDelta = {300, 150};
    behind.Object().AddComponent<Engine::Ui::Image>();
    auto& button = behind.Object().AddComponent<Engine::Ui::Button>();
    int presses = 0;
    button.onClick.Add([&] { ++presses; });
    View::AlertView& alert = Dialogs::AlertViewBuilder::Build(canvas, art);
    Frames();
    // A press with the dialog still closed proves the button can be reached; without it, the
    // unchanged count at the end would prove nothing.
    Click(behind.Object());
    EXPECT_EQ(presses, 1);
    alert.ClearButtons();
    alert.AddButton("resume", {});
    alert.Show();
    Frames();
    Click(behind.Object());
    EXPECT_EQ(presses, 1);
}

TEST_F(DialogBuildersTest, ThePlayScreensDialogsComeWiredToTheKeyboard) {
    // Build takes the navigator by reference, so it has to be made first.
    View::DialogNavigator& navigator = Dialogs::PlayDialogs::CreateNavigator(scene);
    const Dialogs::PlayDialogs dialogs =
        Dialogs::PlayDialogs::Build(scene, art, nullptr, navigator, 10);
    EXPECT_EQ(dialogs.canvas->sortingOrder, 10);
    EXPECT_FALSE(dialogs.alertView->Object().ActiveSelf());
    EXPECT_FALSE(dialogs.settingsView->Object().ActiveSelf());
    std::vector<std::string> chosen;
    dialogs.alertView->ClearButtons();
    dialogs.alertView->AddButton("resume", [&] { chosen.push_back("resume"); });
    dialogs.alertView->AddButton("settings", [&] {
        dialogs.settingsView->Show([&] { chosen.push_back("settings closed"); });
    });
    dialogs.alertView->Show();
    Frames();
    Tap(Engine::Key::Down);
    Tap(Engine::Key::Return);
    Tap(Engine::Key::Escape); // the settings dialog's close
    Tap(Engine::Key::Escape); // nothing open any more
    // The single entry checks every key: had Down not moved the choice, Return would have recorded
    // "resume", and had the last Escape run the callback again, "settings closed" would appear
    // twice.
    EXPECT_EQ(chosen, (std::vector<std::string>{"settings closed"}));
}

TEST_F(DialogBuildersTest, TheAlertDialogIsAsTallAsItsMenu) {
    View::AlertView& alert = Dialogs::AlertViewBuilder::Build(canvas, art);
    struct Case {
        const char* name;
        int buttons;
        int stars; // negative: none
    };
    // One dialog goes through all the cases in turn, so its panel has to shrink as well as grow:
    // four and five buttons are followed by two with stars, then by none.
    const Case cases[] = {{"play offline", 2, -1},
                          {"pause", 4, -1},
                          {"backgrounds", 5, -1},
                          {"level complete", 2, 2},
                          {"a title alone", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alert.ClearButtons();
        alert.ClearStars();
        alert.SetTitle("game-paused");
        // Shown before its stars and buttons are added, so the height must follow content that
        // arrives while the dialog is open.
        alert.Show();
        if (c.stars >= 0)
            alert.ShowStars(c.stars);
        for (int i = 0; i < c.buttons; ++i)
            alert.AddButton("resume", {});
        // In window pixels, y down: the room under the lowest button or star.
        const Engine::RectF panel = alert.GetComponent<Engine::Ui::Rect>()->WindowRect();
        const Engine::RectF buttons = alert.buttonsContainer->WindowRect();
        float lowest = buttons.y + buttons.h;
        if (const auto* stars = alert.starsContainer.Get())
            lowest = std::max(lowest, stars->WindowRect().y + stars->WindowRect().h);
        // Window pixels per unit of the panel's design size. A panel drawn at half of PanelSize.x
        // gives 0.5, and the margin is then expected at half of ContentMargin.
        const float scale = panel.w / Dialogs::AlertViewBuilder::PanelSize.x;
        EXPECT_NEAR(panel.y + panel.h - lowest, Dialogs::AlertViewBuilder::ContentMargin * scale,
                    1.0f);
        // With y running down, a larger y is lower; one pixel is allowed for rounding.
        EXPECT_GE(buttons.y, panel.y + Dialogs::DialogPanel::TitleBandHeight * scale - 1)
            << "the buttons stay under the title";
        Frames(); // and the next frame's layout keeps it so
        EXPECT_NEAR(alert.GetComponent<Engine::Ui::Rect>()->WindowRect().h, panel.h, 0.5f);
        alert.Hide();
    }
}

} // namespace
