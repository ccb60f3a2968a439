// Every text the player can read fits the box it is drawn in, in every language and at every
// layout scale: the play screen, each dialog and the house advertisement card are opened in the
// real scene, and each label on screen is measured with the renderer's own text layout and
// font. A text needs a quarter of its font's pixel size clear on either side of its line, and
// all its lines inside its box's height; a label that shrinks a line to fit may do so down to
// four fifths of its size. Numbers are left out: they read alike in all. A name that a text
// puts in a sentence (a background, a theme) stays on one line wherever it fits on one. The
// celebration words, which are pictures, must be made of letters the lettering has.
#include "tests/flows/DialogFlow.h"
#include "tests/flows/StoredStatistics.h"

#include "Script/Input/InputBindings.h"
#include "Script/Model/Localization.h"
#include "Script/Model/TextID.h"
#include "Script/View/ControlsView.h"
#include "Script/View/OptionsView.h"
#include "Script/View/SettingsView.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ads/LocalAdService.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontService.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "scene/content/HouseAds.h"
#include "scene/content/Languages.h"
#include "scene/content/StrokeFont.h"
#include "scene/dialogs/HouseAdCardBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Stackfall::Testing {
namespace {

using Engine::Vector2;
using Model::Localization;
using Model::TextID;

// The smallest a text that shrinks to fit may be drawn, as a part of its font's size.
constexpr float MinimumShrink = 0.8f;

// What each label on screen needs against what its box gives, in window pixels.
class TextRuler {
public:
    std::set<std::string> measured;
    std::vector<std::string> misfits;
    // Names that texts put inside a sentence (a background, a theme): a text that wraps keeps
    // each on one line wherever it fits on one.
    std::vector<std::string> names;

    void MeasureScreen(Engine::Scene& scene, const std::string& where) {
        Engine::Ui::Canvas::UpdateAll(scene);
        std::vector<Engine::Ui::Canvas*> canvases;
        Engine::Ui::Canvas::EnabledCanvases(scene, canvases);
        std::set<const Engine::Ui::Label*> seen;
        for (Engine::Ui::Canvas* canvas : canvases) {
            std::vector<Engine::Ui::Label*> labels;
            canvas->Object().GetComponentsInChildren(labels);
            for (const Engine::Ui::Label* label : labels)
                if (seen.insert(label).second)
                    Measure(*label, where);
        }
    }

private:
    // Numbers (the score, the lines) read the same in every language; texts have letters.
    static bool HasLetters(const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80);
        });
    }
    // Where `name` is in `text`, its spaces as they are or made no-break ones.
    static std::pair<std::size_t, std::size_t> Find(const std::string& text,
                                                    const std::string& name) {
        std::string joined;
        for (char c : name)
            joined += c == ' ' ? std::string("\u00A0") : std::string(1, c);
        for (const std::string& form : {name, joined})
            if (const std::size_t at = text.find(form); at != std::string::npos)
                return {at, at + form.size()};
        return {std::string::npos, 0};
    }
    void KeepNamesWhole(const Engine::Ui::Label& label, float width, int pixelSize,
                        const std::string& where) {
        std::vector<Engine::TextLine> lines;
        for (const std::string& name : names) {
            const auto found = Find(label.text, name);
            const std::size_t begin = found.first, end = found.second;
            if (begin == std::string::npos ||
                Engine::TextLayout::MeasureLine(name, pixelSize) > width)
                continue;
            Engine::TextLayout::BreakLines(label.text, pixelSize, width, true, lines);
            const bool whole = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                return line.begin <= begin && end <= line.end;
            });
            if (!whole)
                misfits.push_back(where + ": \"" + label.text + "\" (" + label.Object().Name() +
                                  ") breaks \"" + name + "\" across two lines");
        }
    }
    void Measure(const Engine::Ui::Label& label, const std::string& where) {
        const Engine::Ui::Rect* rect = label.GetRect();
        if (!rect || !HasLetters(label.text) || !label.IsActiveAndEnabled() || label.color.a <= 0 ||
            rect->Width() <= 0)
            return;
        measured.insert(label.text);
        const Engine::RectF box = rect->WindowRect();
        const float pixelsPerUnit = box.w / rect->Width();
        const int pixelSize = int(std::lround(float(label.fontSize) * pixelsPerUnit));
        if (pixelSize < 1)
            return;
        const float clear = 0.25f * float(pixelSize);
        const float room = box.w - 2 * clear;
        // Bold is drawn twice, the second pass shifted right (DrawContext::WindowText).
        const float boldShift = label.bold ? std::max(1.0f, float(pixelSize) / 24.0f) : 0.0f;
        Vector2 size =
            Engine::TextLayout::Measure(label.text, pixelSize, room - boldShift, label.wrap);
        if (label.shrinkToFit && !label.wrap && size.x + boldShift > room) {
            // Drawn smaller until it fits, as long as it stays near the size of its neighbours.
            const int fitted =
                Engine::DrawContext::FittingPixelSize(label.text, pixelSize, room, label.bold);
            if (float(fitted) < MinimumShrink * float(pixelSize))
                misfits.push_back(where + ": \"" + label.text + "\" (" + label.Object().Name() +
                                  ") shrinks to " + std::to_string(fitted * 100 / pixelSize) +
                                  "% of its size to fit");
            return;
        }
        if (label.wrap)
            KeepNamesWhole(label, box.w, pixelSize, where);
        const float width = size.x + boldShift;
        const bool truncates = label.verticalOverflow == Engine::Ui::VerticalOverflow::Truncate;
        if (width > room || (truncates && size.y > box.h + 0.5f))
            misfits.push_back(where + ": \"" + label.text + "\" (" + label.Object().Name() +
                              ") needs " + std::to_string(int(std::ceil(width))) + " x " +
                              std::to_string(int(std::ceil(size.y))) + ", has " +
                              std::to_string(int(room)) + " x " + std::to_string(int(box.h)));
    }
};

enum class Screen {
    Play,
    Pause,
    Settings,
    GameOver,
    PlayOffline,
    LevelComplete,
    Backgrounds,
    GameOverNewBest,
    Statistics,
    StatisticsTen,
    Options,
    Controls,
    ControlsWaiting,
    ControlsWaitingForKey,
    ControlsRebound,
    ControlsReboundAgain
};

struct ScreenCase {
    const char* name;
    Screen screen;
};

const ScreenCase Screens[] = {
    {"play", Screen::Play},
    {"pause", Screen::Pause},
    {"settings", Screen::Settings},
    {"game over", Screen::GameOver},
    {"play offline", Screen::PlayOffline},
    {"level complete", Screen::LevelComplete},
    {"backgrounds", Screen::Backgrounds},
    {"game over with a new best", Screen::GameOverNewBest},
    {"statistics, no games", Screen::Statistics},
    {"statistics, ten best games", Screen::StatisticsTen},
    {"options", Screen::Options},
    {"controls", Screen::Controls},
    {"controls, waiting for a button", Screen::ControlsWaiting},
    {"controls, waiting for a key", Screen::ControlsWaitingForKey},
    {"controls, other keys", Screen::ControlsRebound},
    {"controls, yet other keys", Screen::ControlsReboundAgain},
};

// The keys with words of their own, bound so that the CONTROLS screen shows them.
void BindKeys(std::initializer_list<Engine::Key> keyboard, std::initializer_list<Engine::Key> pad) {
    using InputSystem::InputBindings;
    std::size_t i = 0;
    for (Engine::Key key : keyboard)
        InputBindings::Bind(InputBindings::Device::Keyboard, InputBindings::Actions[i++], key);
    i = 0;
    for (Engine::Key key : pad)
        InputBindings::Bind(InputBindings::Device::Gamepad, InputBindings::Actions[i++], key);
}

void Open(Screen screen, GameController& controller) {
    switch (screen) {
    case Screen::Play:
        break;
    case Screen::Pause:
        controller.OnPauseButtonTap();
        break;
    case Screen::Settings:
        controller.OnPauseButtonTap();
        controller.ShowSettingsView({});
        controller.alertView->Hide();
        break;
    case Screen::GameOver:
        controller.ShowGameOverDialog();
        break;
    case Screen::PlayOffline:
        controller.ShowNoInternetDialog();
        break;
    case Screen::LevelComplete:
        controller.OnLevelUp(2);
        break;
    case Screen::Backgrounds:
        controller.ShowFondosView();
        break;
    case Screen::GameOverNewBest:
        // A long score: the line shows it after its words.
        controller.GetGame()->Score->SetValue(8888888);
        controller.ShowGameOverDialogSafe();
        break;
    case Screen::Statistics:
    case Screen::StatisticsTen:
        controller.OnPauseButtonTap();
        controller.alertView->Hide();
        controller.ShowStatisticsView();
        break;
    case Screen::Options:
        controller.OnPauseButtonTap();
        controller.alertView->Hide();
        controller.settingsView->optionsView->Show({});
        break;
    case Screen::Controls:
    case Screen::ControlsWaiting:
    case Screen::ControlsWaitingForKey:
    case Screen::ControlsRebound:
    case Screen::ControlsReboundAgain:
        using Engine::Key;
        if (screen == Screen::ControlsRebound)
            BindKeys({Key::Return, Key::Tab, Key::Backspace, Key::LeftShift, Key::RightShift,
                      Key::LeftControl},
                     {Key::GamepadDpadUp, Key::GamepadX, Key::GamepadY, Key::GamepadLeftShoulder,
                      Key::GamepadRightShoulder});
        if (screen == Screen::ControlsReboundAgain)
            BindKeys({Key::RightControl, Key::LeftAlt, Key::RightAlt}, {});
        controller.OnPauseButtonTap();
        controller.alertView->Hide();
        controller.ShowControlsView();
        if (screen == Screen::ControlsWaiting)
            controller.controlsView->BeginRebinding(View::ControlsView::Device::Gamepad,
                                                    View::ControlsView::Action::MoveLeft);
        if (screen == Screen::ControlsWaitingForKey)
            controller.controlsView->BeginRebinding(View::ControlsView::Device::Keyboard,
                                                    View::ControlsView::Action::MoveLeft);
        break;
    }
}

Engine::Testing::SceneDriverOptions Window(Vector2 size) {
    Engine::Testing::SceneDriverOptions options;
    options.screenSize = size;
    options.font = Engine::HeadlessFont::PreferTrueType; // the program's font
    return options;
}

PlaySceneOptions InLanguage(const std::shared_ptr<const Localization>& texts) {
    PlaySceneOptions options = SeededPlay();
    options.localization = texts;
    return options;
}

// Every dialog of the play screen, over the running game.
void MeasureDialogs(TextRuler& ruler, const std::shared_ptr<const Localization>& texts,
                    Vector2 window, const std::string& where) {
    for (const ScreenCase& s : Screens) {
        ScriptedAds ads(true);
        PlayFlow flow(InLanguage(texts), Window(window));
        if (s.screen == Screen::StatisticsTen)
            StoredStatistics::Store(Model::BestScores::Capacity);
        flow.Started();
        Open(s.screen, flow.Controller());
        flow.driver.StepSeconds(1); // stars grown, words risen
        ruler.MeasureScreen(flow.driver.GetScene(), where + ", " + s.name);
    }
}

// The house advertisement card with every advertisement, rewarded and interstitial.
void MeasureAdCard(TextRuler& ruler, const std::shared_ptr<const Localization>& texts,
                   Vector2 window, const std::string& where) {
    Engine::Ads::LocalAdServiceOptions options;
    options.houseAds = Content::HouseAds::Create(*texts);
    options.card = Dialogs::HouseAdCardBuilder::Look(*texts);
    const std::size_t count = options.houseAds.size();
    auto service = Engine::Ads::LocalAdService::Create(std::move(options));
    Engine::Ads::ScopedAdService installed(service);
    PlayFlow flow(InLanguage(texts), Window(window));
    flow.driver.StepSeconds(2); // initialised and loaded
    for (std::size_t shown = 0; shown < count + 1; ++shown) {
        const bool rewarded = shown % 2 == 0;
        if (rewarded)
            AdsManager::Instance()->ShowRewardedAd({}, {});
        else
            AdsManager::Instance()->ShowInterstitial();
        flow.driver.Step();
        ruler.MeasureScreen(flow.driver.GetScene(), where + ", advertisement");
        flow.driver.StepSeconds(3.2); // an interstitial's close button is up
        ruler.MeasureScreen(flow.driver.GetScene(), where + ", advertisement");
        service->Card()->Close();
        flow.driver.StepSeconds(2); // the next one loaded
    }
}

// Identifiers with no label of their own: pictures, texts that others fill in, and texts no
// screen shows.
bool DrawnAsLabel(std::string_view id) {
    static const std::set<std::string_view> elsewhere = {
        TextID::WordGreat, TextID::WordAwesome, TextID::WordAmazing, TextID::WordPerfect,
        TextID::AdCloseIn, TextID::AdRewardIn, TextID::AdTryBackground, TextID::AdCoolOff,
        TextID::AdPickBackground, TextID::AdPlayTheme, TextID::AdTryTheme, TextID::AdChooseTheme,
        TextID::AdFourRowsHow, TextID::Achievements, TextID::NoInternet, TextID::Accept,
        TextID::ScreenButtons, TextID::Loading,
        // How dates are written, not a text of its own.
        TextID::DateFormat,
        // Never bound (it cancels a rebinding), and a part of the seconds shown.
        TextID::PadBack, TextID::DecimalPoint, TextID::PercentFormat,
        // Shown with the score after it, and measured so (the game over with a new best).
        TextID::NewBest,
        // Parts of the status line of a rebinding, measured whole.
        TextID::PressKey, TextID::PressButton, TextID::CancelHint};
    return !elsewhere.contains(id);
}

// English and the language of every catalogue, one test each, so that they run side by side.
std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes = {"en"};
    for (const Content::Catalogue& catalogue : Content::Catalogue::Translations())
        codes.emplace_back(catalogue.language);
    return codes;
}

class TextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFit, EveryTextFitsItsBoxAtEveryScale) {
    const std::string& language = GetParam();
    const auto texts = Content::Languages::TextsFor(language);
    const Vector2 windows[] = {{540, 960}, {1920, 1080}, {320, 480}, {1080, 2340}, {2560, 1080}};
    TextRuler ruler;
    for (std::string_view id :
         {TextID::Background1, TextID::Background2, TextID::Background3, TextID::Background4,
          TextID::DefaultTheme, TextID::AutumnTheme, TextID::SummerTheme, TextID::TealTheme})
        ruler.names.push_back(texts->GetLocalizedTextForID(id));
    for (const Vector2 window : windows) {
        const std::string where =
            language + " " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        MeasureDialogs(ruler, texts, window, where);
        MeasureAdCard(ruler, texts, window, where);
    }
    for (const std::string& misfit : ruler.misfits)
        ADD_FAILURE() << misfit;
    for (std::string_view id : Localization::Identifiers()) {
        const std::string& text = texts->GetLocalizedTextForID(id);
        if (DrawnAsLabel(id)) {
            EXPECT_TRUE(ruler.measured.contains(text))
                << language << ": \"" << text << "\" (" << id
                << ") was never on screen: open its screen above, or list it as drawn elsewhere";
        }
    }
    for (std::string_view id :
         {TextID::WordGreat, TextID::WordAwesome, TextID::WordAmazing, TextID::WordPerfect}) {
        const std::string& word = texts->GetLocalizedTextForID(id);
        for (std::size_t pos = 0; pos < word.size();) {
            const char32_t c = Engine::Utf8::Next(word, pos);
            EXPECT_TRUE(Content::StrokeFont::Knows(c))
                << language << ": the lettering has no " << word << " letter " << pos;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(LanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param; // "pt_BR" is a name gtest accepts
                         });

} // namespace
} // namespace Stackfall::Testing
