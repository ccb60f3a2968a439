// The settings dialog: stored values on opening, each toggle's write, sound and vibration,
// exclusive theme toggles, closing and its callback.
#include "DialogScene.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/Model/Settings.h"
#include "Script/View/SettingsView.h"
#include "scene/dialogs/SettingsViewBuilder.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Stackfall;
using Engine::Ui::Toggle;
using Model::Settings;
using Theme = Model::Settings::ThemeType;

// Builds the settings dialog in a test scene, operates it with pointer clicks and compares the
// stored settings, the backend's sound log and the vibration count with the expected ones. Clip
// makes short clips of zero samples whose names, "on" for resuming and "off" for pausing, are what
// Sounds counts by. Build has to run before Open or any access to a toggle, because settings is
// null until then. The fixture counts settings changes through a connection to the change event.
Engine::SoundClipPtr Clip(const char* name) {
    return std::make_shared<Engine::SoundClip>(name, std::vector<std::int16_t>(10));
}

class SettingsViewTest : public Testing::DialogScene {
protected:
    Audio::AudioPlayer& audio = MakeAudio();
    View::SettingsView* settings = nullptr;
    int changes = 0;
    // Declared after changes, so it is destroyed before the counter that its handler increments.
    Engine::ScopedConnection changed{Settings::changedEvent,
                                     Settings::changedEvent.Add([this] { ++changes; })};

    // Runs as a member initialiser, before settings and changes have their values, so it may use
    // nothing declared below audio.
    Audio::AudioPlayer& MakeAudio() {
        auto& object = scene.CreateObject("Audio");
        object.AddComponent<Engine::SoundSource>();
        auto& player = object.AddComponent<Audio::AudioPlayer>();
        player.pauseClip = Clip("off");
        player.resumeClip = Clip("on");
        return player;
    }
    View::SettingsView& Build() {
        settings = &Dialogs::SettingsViewBuilder::Build(canvas, {}, &audio);
        // Counting starts from the finished dialog; changes raised during construction are
        // dropped.
        changes = 0;
        return *settings;
    }
    // The order default, autumn, summer, teal is what the expected lists in the tests are written
    // in.
    std::vector<Toggle*> ThemeToggles() const {
        return {settings->defaultThemeToggle, settings->autumnThemeToggle,
                settings->summerThemeToggle, settings->tealThemeToggle};
    }
    std::vector<bool> ThemeStates() const {
        std::vector<bool> out;
        for (auto* t : ThemeToggles())
            out.push_back(t->IsOn());
        return out;
    }
    int Sounds(const char* clip) { return backend.Audio().OneShotCount(clip); }
    void Open() {
        settings->Show({});
        Frames();
    }
};

TEST_F(SettingsViewTest, OpensWithTheStoredValuesWithoutWritingOrSounding) {
    struct Case {
        bool music, vibration;
        Theme theme;
        std::vector<bool> themes;
    };
    const Case cases[] = {{true, false, Theme::Summer, {false, false, true, false}},
                          {false, true, Theme::Default, {true, false, false, false}},
                          {true, true, Theme::Teal, {false, false, false, true}}};
    for (const Case& c : cases) {
        Settings::SetMusicEnabled(c.music);
        Settings::SetVibrationEnabled(c.vibration);
        Settings::SetTheme(c.theme);
        // From the second row on, the previous row's dialog is removed first, so one dialog at a
        // time reacts to the settings.
        if (settings)
            Engine::Destroy(settings->Object());
        Frames();
        // Cleared before Build, so the log checked below covers building as well as opening,
        // whereas the change counter, zeroed inside Build, covers the opening alone.
        backend.Audio().Clear();
        Build();
        EXPECT_FALSE(settings->Object().ActiveSelf()) << "starts hidden";
        Open();
        EXPECT_EQ(settings->musicToggle->IsOn(), c.music);
        EXPECT_EQ(settings->vibrationToggle->IsOn(), c.vibration);
        EXPECT_EQ(ThemeStates(), c.themes);
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(backend.Audio().Events().empty());
        EXPECT_EQ(Engine::Device::VibrationCount(), 0);
    }
}

TEST_F(SettingsViewTest, MusicAndVibrationWriteSoundAndVibrateOnlyWhenSwitchedOn) {
    struct Case {
        const char* name;
        bool vibration; // else music
        bool from;
        const char* sound;
        int vibrations;
    };
    // The state before the click is in from, and the click must store its opposite. "vibration on"
    // starts at false, stores true, plays "on" and vibrates once.
    const Case cases[] = {{"music off", false, true, "off", 0},
                          {"music on", false, false, "on", 0},
                          {"vibration on", true, false, "on", 1},
                          {"vibration off", true, true, "off", 0}};
    Build();
    Open();
    for (const Case& c : cases) {
        Toggle& toggle = c.vibration ? *settings->vibrationToggle : *settings->musicToggle;
        // Set without notifying, so preparing the row writes no setting and plays nothing.
        toggle.SetIsOnWithoutNotify(c.from);
        changes = 0;
        backend.Audio().Clear();
        // The device's count runs on from row to row, so the difference is compared: after
        // "vibration on" has added one, "vibration off" must add none.
        const int vibrationsBefore = Engine::Device::VibrationCount();
        Click(toggle.Object());
        const bool stored = c.vibration ? Settings::VibrationEnabled() : Settings::MusicEnabled();
        EXPECT_EQ(stored, !c.from) << c.name;
        EXPECT_EQ(changes, 1) << c.name;
        // One event in total together with one of the expected clip rules out a second, different
        // sound.
        EXPECT_EQ(backend.Audio().Events().size(), 1u) << c.name;
        EXPECT_EQ(Sounds(c.sound), 1) << c.name;
        EXPECT_EQ(Engine::Device::VibrationCount() - vibrationsBefore, c.vibrations) << c.name;
    }
}

TEST_F(SettingsViewTest, ThemeTogglesStayExclusiveAndWriteOnlyTheOneSwitchedOn) {
    Settings::SetTheme(Theme::Autumn);
    Build();
    Open();
    // This click changes two toggles, summer to on and autumn to off, yet it may cause one write
    // and one sound.
    Click(settings->summerThemeToggle->Object());
    EXPECT_EQ(Settings::Theme(), Theme::Summer);
    EXPECT_EQ(changes, 1) << "the autumn toggle going off writes nothing";
    EXPECT_EQ(Sounds("on"), 1);
    EXPECT_EQ(Sounds("off"), 0);
    // The outer parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(ThemeStates(), (std::vector<bool>{false, false, true, false}));

    Click(settings->summerThemeToggle->Object()); // the one that is on cannot go off
    EXPECT_EQ(ThemeStates(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(changes, 1);
    Click(settings->defaultThemeToggle->Object());
    EXPECT_EQ(Settings::Theme(), Theme::Default);
    EXPECT_EQ(ThemeStates(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(SettingsViewTest, CloseHidesFirstThenRunsOnlyTheLatestCallback) {
    Build();
    std::vector<std::string> calls;
    // Replaced by the next Show before the dialog closes, so it must not run.
    settings->Show([&] { calls.push_back("first"); });
    settings->Show([&] {
        // Reading the active state inside the callback records whether the dialog was already
        // hidden when the callback ran.
        calls.push_back(settings->Object().ActiveSelf() ? "second, still open" : "second");
        // If the dialog were hidden after the callback instead of before, this reopening would be
        // undone, which the ActiveSelf check below would show.
        settings->Show([&] { calls.push_back("third"); }); // reopening from the callback
    });
    Frames();
    // The press and the release are sent separately at the button's centre, so that the sound on
    // the press can be told from the closing on the release.
    const Engine::RectF r = settings->closeButton->GetComponent<Engine::Ui::Rect>()->ScreenRect();
    backend.PointerDown({r.x + r.w / 2, r.y + r.h / 2});
    Frames();
    EXPECT_EQ(Sounds("on"), 1) << "the resume sound plays on the press";
    EXPECT_TRUE(calls.empty());
    backend.PointerUp({r.x + r.w / 2, r.y + r.h / 2});
    Frames();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_TRUE(settings->Object().ActiveSelf());
    // The "third" callback is still waiting at this point, so calls would grow to two if Hide ran
    // it.
    settings->Hide();
    EXPECT_FALSE(settings->Object().ActiveSelf());
    EXPECT_EQ(calls.size(), 1u) << "Hide does not call back";
}

} // namespace
