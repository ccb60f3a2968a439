// Settings as the play scene follows them: the music plays only while it is switched on, and
// any change of a setting redraws the board and the next-piece preview.
#include "tests/flows/PlayFlow.h"

#include "Script/Model/Settings.h"
#include "Script/View/BoardView.h"
#include "Script/View/PieceView.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Stackfall::Testing {
namespace {

using Model::Settings;

// A music object that is not found reads as off, like one that is switched off. The passes that
// expect true are therefore what prove the object is in the scene.
bool MusicObjectActive(PlayFlow& flow) {
    auto* music = flow.driver.Find("Music", true);
    return music && music->ActiveSelf();
}

TEST(PlaySceneSettings, TheMusicFollowsTheSetting) {
    PlayFlow flow;
    Settings::SetMusicEnabled(false); // as stored by an earlier run
    flow.Started();
    auto& audio = flow.driver.Backend().Audio();
    EXPECT_FALSE(MusicObjectActive(flow));
    EXPECT_FALSE(audio.MusicPlaying());

    // The scene came up with the music off, so each pass is a real change. The second true checks
    // that the music starts again after it has been stopped.
    for (const bool on : {true, false, true}) {
        Settings::SetMusicEnabled(on);
        flow.driver.Step();
        EXPECT_EQ(MusicObjectActive(flow), on);
        EXPECT_EQ(audio.MusicPlaying(), on);
        if (on) {
            EXPECT_EQ(audio.CurrentMusic(), SharedContent()->music->Name());
        }
    }
}

// GoogleTest finds PrintTo by argument lookup and prints the name instead of the raw bytes of the
// struct. The same name becomes the test's suffix below, so it must be unique and hold only
// letters and digits.
struct SettingChange {
    const char* name;
    std::function<void()> change;
    friend void PrintTo(const SettingChange& c, std::ostream* out) { *out << c.name; }
};

class PlaySceneSettingChanges : public testing::TestWithParam<SettingChange> {};

// The views are given other block sprites behind their backs; only a redraw shows them.
TEST_P(PlaySceneSettingChanges, RedrawTheBoardAndThePreview) {
    PlayFlow flow;
    flow.Started();
    // A texture made just for this test, so comparing texture pointers cannot match a quad drawn
    // with the game's own sprites.
    auto marker = std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture>(8, 8, "m"));
    auto* board = flow.driver.Find<View::BoardView>("Board");
    auto* preview = flow.driver.Find<View::PieceView>("NextPiece");
    // All seven entries are the marker, so the count does not depend on which pieces the game has
    // dealt.
    board->blockSprites.assign(7, marker);
    preview->blockSprites.assign(7, marker);
    const auto markerQuads = [&] {
        int count = 0;
        for (const auto& command : flow.driver.Backend().LastFrame())
            count += command.texture == marker->texture.get() ? 1 : 0;
        return count;
    };
    flow.driver.Step();
    // Without this zero the count after the change would prove nothing, as the marker might have
    // shown up by itself.
    ASSERT_EQ(markerQuads(), 0) << "redrawn without a change";

    GetParam().change();
    flow.driver.Step();

    EXPECT_EQ(markerQuads(), 8) << "the falling piece and the preview, four blocks each";
}

// The switches are inverted rather than set, so each one changes whatever its default is. The
// theme is set outright and is a change only while another theme is in use.
INSTANTIATE_TEST_SUITE_P(
    Each, PlaySceneSettingChanges,
    testing::Values(
        SettingChange{"Music", [] { Settings::SetMusicEnabled(!Settings::MusicEnabled()); }},
        SettingChange{"Vibration",
                      [] { Settings::SetVibrationEnabled(!Settings::VibrationEnabled()); }},
        SettingChange{"Theme", [] { Settings::SetTheme(Settings::ThemeType::Teal); }},
        SettingChange{
            "ScreenButtons",
            [] { Settings::SetScreenButtonsEnabled(!Settings::ScreenButtonsEnabled()); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Stackfall::Testing
