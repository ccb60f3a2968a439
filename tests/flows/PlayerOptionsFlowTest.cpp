// The player's options as the play scene follows them: pausing when the window loses the focus,
// the music and effects volumes, and the block patterns and high-contrast shadow on the board
// and in the preview.
#include "tests/flows/DialogFlow.h"

#include "Script/Model/Settings.h"
#include "Script/View/BoardView.h"
#include "Script/View/PieceView.h"
#include "engine/audio/SoundSource.h"
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Model::Settings;

const std::vector<std::string> PauseChoicesFirst = {"resume", "new-game", "settings",
                                                    "backgrounds"};

// Only the first choices are compared, so entries added to the end of the menu do not matter here.
// The size is checked first because this form of std::equal reads as many elements from the second
// range as the first one has.
bool PauseMenuShown(const DialogFlow& play) {
    const auto choices = play.Choices();
    return play.AlertShown() && play.Title() == play.Text("game-paused") &&
           choices.size() >= PauseChoicesFirst.size() &&
           std::equal(PauseChoicesFirst.begin(), PauseChoicesFirst.end(), choices.begin());
}

TEST(PlayerOptionsFlow, LosingTheFocusDuringPlayOpensThePauseMenu) {
    // An empty `stored` leaves the setting untouched, so the case tests the default, which depends
    // on the kind of window. A value tests that the player's choice overrides that default.
    struct Case {
        const char* name;
        bool desktopWindow;
        std::optional<bool> stored;
        std::function<void(DialogFlow&)> before;
        bool pauses;
    };
    const auto none = [](DialogFlow&) {};
    // The first four cases pair each kind of window with its default and with the opposite choice.
    // In the last one the settings are open when the focus goes, and the pause menu must not take
    // their place.
    const Case cases[] = {
        {"a desktop window, by default", true, std::nullopt, none, true},
        {"a desktop window, switched off", true, false, none, false},
        {"no desktop window, by default", false, std::nullopt, none, false},
        {"no desktop window, switched on", false, true, none, true},
        {"a menu is already open", true, std::nullopt,
         [](DialogFlow& p) {
             // A failed ASSERT in here leaves only the lambda; the case itself runs on.
             p.Controller().OnPauseButtonTap();
             ASSERT_TRUE(p.Choose("settings"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFlow play;
        play.flow.Started();
        // Set once the scene is running, so the default has to follow the window as it is when the
        // focus is lost, not as it was at the start.
        Engine::Device::SetDesktopWindow(c.desktopWindow);
        if (c.stored)
            Settings::SetPauseOnFocusLoss(*c.stored);
        c.before(play);
        play.Driver().StepSeconds(0.3);

        play.Driver().SetFocus(false);
        play.Driver().Step();

        EXPECT_EQ(PauseMenuShown(play), c.pauses);
        if (c.pauses) {
            EXPECT_TRUE(play.TheGame().IsPaused());
            EXPECT_TRUE(play.Controller().isUIPanelOpen);
            // Coming back leaves the menu for the player to close.
            play.Driver().SetFocus(true);
            play.Driver().Step();
            EXPECT_TRUE(PauseMenuShown(play));
        }
        // The flag is static and outlives this case's DialogFlow, so it is put back for the tests
        // that run later.
        Engine::Device::SetDesktopWindow(false);
    }
}

TEST(PlayerOptionsFlow, VolumesScaleTheEffectsAndTheMusicAtOnce) {
    struct Case {
        int music, effects;
    };
    // Both at full, two different levels, both silent, and one lowered alone. The unequal pairs
    // would show one volume being applied in place of the other.
    for (const Case c : {Case{100, 100}, Case{30, 40}, Case{0, 0}, Case{100, 10}}) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.effects));
        PlayFlow flow;
        flow.Started();
        auto& audio = flow.driver.Backend().Audio();
        // Read before the settings change, as the base for the expected value: a music volume of
        // 30 must give 0.3 times this level.
        const float musicLevel = audio.MusicVolume(); // the scene's own, at full volume
        Settings::SetMusicVolume(c.music);
        Settings::SetEffectsVolume(c.effects);
        flow.driver.Step();
        EXPECT_FLOAT_EQ(audio.MusicVolume(), musicLevel * float(c.music) / 100.0f);
        EXPECT_TRUE(audio.MusicPlaying()) << "the volume is not the music switch";

        // Drops the sounds recorded since the start, so the first one-shot found below comes from
        // the key press.
        audio.Clear();
        flow.driver.TapKey(Engine::Key::Left); // the move sound
        std::vector<float> volumes;
        for (const auto& e : audio.Events())
            if (e.kind == Engine::SoundEventKind::OneShot)
                volumes.push_back(e.volume);
        // At zero no one-shot may be recorded at all, not even one with volume 0.
        if (c.effects == 0) {
            EXPECT_TRUE(volumes.empty());
        } else {
            // An ASSERT, because front() on an empty vector is undefined.
            ASSERT_FALSE(volumes.empty());
            EXPECT_FLOAT_EQ(volumes.front(), float(c.effects) / 100.0f);
        }
    }
    // The master volume is static too; without this, later tests in the same process could inherit
    // the level of the last pass.
    Engine::SoundSource::SetMasterVolume(1.0f);
}

TEST(PlayerOptionsFlow, PatternsAndTheContrastShadowFollowTheirSwitches) {
    PlayFlow flow;
    flow.Started();
    const auto& content = *SharedContent();
    auto* board = flow.driver.Find<View::BoardView>("Board");
    auto* preview = flow.driver.Find<View::PieceView>("NextPiece");
    // Compares the sprite pointers in order, so both views must hold the very sprites of the
    // content set, one for each of the seven entries.
    const auto blocksAre = [&](const std::array<Engine::SpritePtr, 7>& sprites) {
        const std::vector<Engine::SpritePtr> expected(sprites.begin(), sprites.end());
        return board->blockSprites == expected && preview->blockSprites == expected;
    };
    EXPECT_TRUE(blocksAre(content.blocks));
    EXPECT_EQ(board->shadowBlockSprite, content.shadow);

    // No frame is stepped before the checks: the views must take the new sprites within the call
    // that changes the setting. Only the count of drawn quads further down needs a frame.
    Settings::SetBlockPatterns(true);
    EXPECT_TRUE(blocksAre(content.patternBlocks));
    EXPECT_EQ(board->shadowBlockSprite, content.shadow);
    Settings::SetHighContrastShadow(true);
    EXPECT_EQ(board->shadowBlockSprite, content.contrastShadow);
    flow.driver.Step();
    int drawn = 0;
    for (const auto& command : flow.driver.Backend().LastFrame())
        drawn += command.texture == content.contrastShadow->texture.get() ? 1 : 0;
    EXPECT_EQ(drawn, 4) << "the falling piece's shadow";

    // Switching back must restore the plain sprites in both views, not just stop further changes.
    Settings::SetBlockPatterns(false);
    Settings::SetHighContrastShadow(false);
    EXPECT_TRUE(blocksAre(content.blocks));
    EXPECT_EQ(board->shadowBlockSprite, content.shadow);

    // Stored from an earlier run: the first frame already shows them.
    Settings::SetBlockPatterns(true);
    flow.driver.Restart();
    flow.driver.Step();
    // Looked up again, since the pointers taken before the restart belong to the views of the
    // earlier scene.
    board = flow.driver.Find<View::BoardView>("Board");
    preview = flow.driver.Find<View::PieceView>("NextPiece");
    EXPECT_TRUE(blocksAre(content.patternBlocks));
}

} // namespace
} // namespace Stackfall::Testing
