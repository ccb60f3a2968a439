// The theme controller fills the shared provider from the settings; the themed widgets recolour
// (and relabel) themselves from it every frame.
#include "Script/View/ImageView.h"
#include "Script/View/PanelView.h"
#include "Script/View/TextView.h"
#include "Script/View/ThemeController.h"
#include "Script/View/ToggleView.h"
#include "ViewScene.h"

#include "Script/Model/Localization.h"
#include "Script/Model/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

using Engine::Color;
using Engine::Ui::Image;
using Engine::Ui::Label;
using Stackfall::Model::Settings;
using Stackfall::View::Theme;
using Stackfall::View::ThemeColorName;
using ThemeType = Stackfall::Model::Settings::ThemeType;

namespace {

// A theme whose every colour differs from the defaults, told apart by its red channel.
Theme Marked(int red) {
    // Starts from the defaults and marks seven fields: three that the widget test draws and the
    // four colours of a toggle that is off. The remaining fields stay as they are.
    Theme t;
    const Color mark = Theme::Rgba(red, 1, 2);
    t.panelScoreTextColor = t.boardBorderColor = t.panelBackgroundColor = mark;
    t.toggleBackgroundColor = t.toggleBorderColor = t.toggleIconColor = t.toggleTextColor = mark;
    return t;
}

class ThemedWidgetsTest : public ::testing::Test {
protected:
    // The tests write settings, so the temporary storage is declared first and is in place before
    // the scene and its components exist.
    Stackfall::Testing::TemporaryStorage storage;
    Stackfall::Testing::ViewScene v;
    // The meeting point of the tests: the controller writes currentTheme, the widgets read it, and
    // a test may set it directly.
    Stackfall::View::ThemeProvider provider;
    Stackfall::Model::LocalizationProvider localization{
        std::make_shared<Stackfall::Model::Localization>()};
    // Red values of 10, 20 and 30 tell the three apart from each other and from the defaults.
    const Theme defaultTheme{}, autumn = Marked(10), summer = Marked(20), teal = Marked(30);

    // Built as a scene builds it: wired before it wakes.
    void AddController() {
        v.scene.Build([this] {
            auto& controller =
                v.scene.CreateObject("Themes").AddComponent<Stackfall::View::ThemeController>();
            // The wiring happens inside the Build callback, because a controller that woke as soon
            // as it was added would find these pointers unset.
            controller.themeProvider = &provider;
            controller.defaultTheme = &defaultTheme;
            controller.autumnTheme = &autumn;
            controller.summerTheme = &summer;
            controller.tealTheme = &teal;
        });
    }
    template <typename T> T& AddGraphic(const std::string& name) {
        return v.AddRectObject(name, {100, 100}).AddComponent<T>();
    }
};

} // namespace

TEST_F(ThemedWidgetsTest, ControllerStoresTheThemeOfTheSettings) {
    struct Case {
        ThemeType setting;
        const Theme* stored;
    };
    // Set before the controller exists, so the first check shows that it reads the stored setting
    // on waking and does not wait for a change.
    Settings::SetTheme(ThemeType::Summer);
    AddController();
    EXPECT_EQ(provider.currentTheme, summer) << "a theme before any widget draws";
    // The order makes each step a real change, beginning with summer to teal, and ends on summer,
    // which the last check of this test relies on.
    for (const Case c :
         {Case{ThemeType::Teal, &teal}, Case{ThemeType::Autumn, &autumn},
          Case{ThemeType::Default, &defaultTheme}, Case{ThemeType::Summer, &summer}}) {
        // No frame runs between the setting and the check, so the provider has to be updated by
        // the change itself.
        Settings::SetTheme(c.setting);
        EXPECT_EQ(provider.currentTheme, *c.stored) << Settings::ThemeTypeName(c.setting);
    }
    // Teal is put in behind the controller's back. The music setting has nothing to do with
    // themes, so finding summer again shows that the theme is stored on unrelated changes too.
    provider.currentTheme = teal;
    Settings::SetMusicEnabled(false);
    EXPECT_EQ(provider.currentTheme, summer) << "any settings change stores the theme again";
}

TEST_F(ThemedWidgetsTest, WidgetsFollowTheProviderEveryFrame) {
    // No controller is added here; the provider starts with the default theme and the test
    // replaces it by hand.
    auto& label = AddGraphic<Label>("Score");
    auto& text = label.Object().AddComponent<Stackfall::View::TextView>();
    text.themeProvider = &provider;
    text.localizationProvider = &localization;
    text.text = &label;
    text.colorName = ThemeColorName::GameScoreTextColor;
    text.textID = "score";

    auto& border = AddGraphic<Image>("Border");
    auto& image = border.Object().AddComponent<Stackfall::View::ImageView>();
    image.themeProvider = &provider;
    image.image = &border;
    image.colorName = ThemeColorName::BoardBorderColor;

    auto& background = AddGraphic<Image>("Panel");
    auto& panel = background.Object().AddComponent<Stackfall::View::PanelView>();
    panel.themeProvider = &provider;
    panel.backgroundImage = &background;
    panel.backgroundColorName = ThemeColorName::PanelBackgroundColor;

    v.Frames(1);
    EXPECT_EQ(label.color, Color::White()) << "default panelScoreTextColor";
    EXPECT_EQ(label.text, "SCORE");
    // The default boardBorderColor; the line below expects the default panelBackgroundColor.
    EXPECT_EQ(border.color, Theme::Rgba(55, 135, 225));
    EXPECT_EQ(background.color, Theme::Rgba(20, 55, 90));

    // A plain assignment that notifies nobody, so the widgets can pick it up only by reading the
    // provider again in the next frame.
    provider.currentTheme = teal;
    v.Frames(1);
    for (const Color c : {label.color, border.color, background.color})
        EXPECT_EQ(c, Theme::Rgba(30, 1, 2));
}

TEST_F(ThemedWidgetsTest, TextViewWithoutIdentifierKeepsItsText) {
    // The element type is spelled out because it cannot be deduced from a string literal and
    // nullptr together.
    for (const char* id : std::initializer_list<const char*>{"", nullptr}) {
        auto& label = AddGraphic<Label>("Caption");
        label.text = "from the scene";
        auto& text = label.Object().AddComponent<Stackfall::View::TextView>();
        text.themeProvider = &provider;
        text.localizationProvider = &localization;
        text.text = &label;
        // Null stands for a view whose textID is left as constructed, the empty string for one
        // that is assigned but empty.
        if (id)
            text.textID = id;
        v.Frames(1);
        EXPECT_EQ(label.text, "from the scene") << (id ? "empty" : "absent");
    }
}

TEST_F(ThemedWidgetsTest, ToggleShowsSelectedColoursWhileOn) {
    auto& toggleObject = v.AddRectObject("Music", {100, 100});
    auto& toggle = toggleObject.AddComponent<Engine::Ui::Toggle>();
    auto& backgroundImage = AddGraphic<Image>("Background");
    auto& borderImage = AddGraphic<Image>("Border");
    auto& iconImage = AddGraphic<Image>("Icon");
    auto& label = AddGraphic<Label>("Label");
    auto& view = toggleObject.AddComponent<Stackfall::View::ToggleView>();
    view.toggle = &toggle;
    view.label = &label;
    view.textID = "music";
    view.backgroundImage = &backgroundImage;
    view.borderImage = &borderImage;
    view.iconImage = &iconImage;
    view.themeProvider = &provider;
    view.localizationProvider = &localization;
    // By default these colours are white both for on and for off, so a view that read the wrong
    // field would go unnoticed. Red values of 1, 2 and 3 also tell border, icon and text from each
    // other.
    provider.currentTheme.toggleBorderColorSelected = Theme::Rgba(1, 0, 0);
    provider.currentTheme.toggleIconColorSelected = Theme::Rgba(2, 0, 0);
    provider.currentTheme.toggleTextColorSelected = Theme::Rgba(3, 0, 0);

    toggle.SetIsOn(true);
    v.Frames(1);
    // The background needs no mark of its own: its default is pink while on and transparent while
    // off.
    EXPECT_EQ(backgroundImage.color, Theme::Rgba(245, 35, 160));
    EXPECT_EQ(borderImage.color, Theme::Rgba(1, 0, 0));
    EXPECT_EQ(iconImage.color, Theme::Rgba(2, 0, 0));
    EXPECT_EQ(label.color, Theme::Rgba(3, 0, 0));
    EXPECT_EQ(label.text, "MUSIC");

    toggle.SetIsOn(false);
    v.Frames(1);
    EXPECT_EQ(backgroundImage.color, Theme::Rgba(0, 0, 0, 0)) << "transparent while off";
    // The unselected defaults are white, so a leftover mark of 1, 2 or 3 would show that a part
    // kept its selected colour.
    for (const Color c : {borderImage.color, iconImage.color, label.color})
        EXPECT_EQ(c, Color::White());
}
