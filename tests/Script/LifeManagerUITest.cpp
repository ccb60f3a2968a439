// Lives: the operations on the lives and the game-over flag, the hearts they show, the lives
// record each change writes, and what a saved record gives at creation.
#include "Script/LifeManagerUI.h"
#include "Script/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/FakeBackend.h"
#include "support/FlowParts.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using Stackfall::LifeManagerUI;
using Stackfall::SaveManager;
using namespace Stackfall::Testing;

namespace {

// Holds a scene with an optional store and the lives component, and reads results back in two
// ways: from the heart sprites and from the record on disk. Log and device state are shared by the
// whole process, so the constructor clears both before each test.
class LifeManagerUITest : public ::testing::Test {
protected:
    LifeManagerUITest() {
        Engine::Log::ClearCaptured();
        Engine::Device::Reset();
    }

    // The store first, as the scene makes it, then the lives.
    LifeManagerUI& Create(bool withStore = true) {
        // The template and both sprites are assigned inside the same Build callback that adds the
        // component, so they are in place once Build is over and the hearts are inspected.
        scene.Build([&] {
            if (withStore)
                store = &scene.CreateObject("SaveManager").AddComponent<SaveManager>();
            auto& object = scene.CreateObject("Hearts");
            lives = &object.AddComponent<LifeManagerUI>();
            lives->heartPrefab = ImageTemplate("Heart");
            lives->heartFull = full;
            lives->heartEmpty = empty;
        });
        return *lives;
    }

    // "F" for a full heart, "E" for an empty one, in list order.
    std::string Hearts() const {
        std::string shown;
        // Compares sprite pointers, not pictures. A heart with neither sprite gives '?', which
        // matches no expected string. Hearts empty from the front of the list, so two lives out of
        // three read "EFF".
        for (const auto* heart : lives->hearts)
            shown += heart->sprite == full ? 'F' : heart->sprite == empty ? 'E' : '?';
        return shown;
    }
    // Writes a record through a store of its own, which lets a test prepare the file before the
    // lives component exists. The store added here is an extra one once Create adds another.
    void Save(const GameState& state) const {
        scene.Build([&] { scene.CreateObject("Writer").AddComponent<SaveManager>(); });
        SaveManager::Instance()->SaveLastGame(state);
    }
    // Gives no value when the file cannot be read. The parser's error text is dropped, so a test
    // that cares about the reason has to look at the log.
    std::optional<GameState> Saved() const {
        std::string error;
        const auto text = Engine::Storage::ReadAllText(storage.Folder() / "lastGame.json");
        return text.Ok() ? SaveManager::FromJson(text.text, error) : std::nullopt;
    }

    // Members are destroyed in reverse order: the scene goes before the backend it was given, and
    // the storage folder goes last.
    TemporaryStorage storage;
    EngineTest::FakeBackend backend;
    // Mutable because Save is const and still has to build an object in the scene.
    mutable Engine::Scene scene{backend};
    Engine::SpritePtr full = MakeSprite("full");
    Engine::SpritePtr empty = MakeSprite("empty");
    SaveManager* store = nullptr;
    // Points at a component owned by the scene and is set again by every Create, so it refers to
    // the latest one.
    LifeManagerUI* lives = nullptr;
};

TEST_F(LifeManagerUITest, AFreshStartHasFullLivesAndHearts) {
    Create();
    EXPECT_EQ(lives->currentLives, 3);
    EXPECT_FALSE(lives->IsGameOver());
    EXPECT_EQ(Hearts(), "FFF");
    EXPECT_EQ(lives->Object().ChildCount(), 3u);
    EXPECT_TRUE(lives->hearts[0]->preserveAspect);
    EXPECT_EQ(Saved(), std::nullopt) << "creation writes nothing";
}

struct LivesCase {
    const char* what;
    // Both starting values are written straight into the component, so a row can start from a pair
    // such as 3 lives with the flag set.
    std::int32_t lives; // before
    bool triggered;     // before
    std::function<void(LifeManagerUI&)> change;
    std::int32_t livesAfter;
    bool gameOverAfter;
    const char* hearts;
    std::optional<GamePhase> writtenPhase; // none: nothing written
};

// Changes are held between 0 and 3: gaining 5 at 2 lives gives 3, and resetting to -2 gives 0 and
// sets the flag. Reaching 0 writes WatchingAd, not GameOver. An operation that leaves the lives as
// they are may write nothing: a gain at the maximum also keeps the flag set, while a loss at 0
// sets the flag without a record. A completed advertisement at full lives still clears the flag
// and writes Playing.
TEST_F(LifeManagerUITest, ChangesOfLivesShowAndWriteTheRecord) {
    const auto lose = [](LifeManagerUI& l) { l.LoseLife(); };
    const auto gain = [](LifeManagerUI& l) { l.GainLife(); };
    const LivesCase cases[] = {
        {"lose at 3", 3, false, lose, 2, false, "EFF", GamePhase::Playing},
        {"lose the last", 1, false, lose, 0, true, "EEE", GamePhase::WatchingAd},
        {"lose at 0", 0, false, lose, 0, true, "EEE", std::nullopt},
        {"lose while triggered", 2, true, lose, 2, true, "EFF", std::nullopt},
        {"gain at 0", 0, true, gain, 1, false, "EEF", GamePhase::Playing},
        {"gain at the maximum", 3, true, gain, 3, true, "FFF", std::nullopt},
        {"gain beyond the maximum", 2, false, [](LifeManagerUI& l) { l.GainLife(5); }, 3, false,
         "FFF", GamePhase::Playing},
        {"reset", 0, true, [](LifeManagerUI& l) { l.ResetLives(); }, 3, false, "FFF",
         GamePhase::Playing},
        {"reset to 5", 1, false, [](LifeManagerUI& l) { l.ResetLivesTo(5); }, 3, false, "FFF",
         GamePhase::Playing},
        {"reset to -2", 3, false, [](LifeManagerUI& l) { l.ResetLivesTo(-2); }, 0, true, "EEE",
         GamePhase::WatchingAd},
        {"reset to 2 clears the flag", 3, true, [](LifeManagerUI& l) { l.ResetLivesTo(2); }, 2,
         false, "EFF", GamePhase::Playing},
        {"watching an advertisement", 2, false, [](LifeManagerUI& l) { l.SetWatchingAd(); }, 2,
         true, "EFF", GamePhase::WatchingAd},
        {"advertisement completed at full lives", 3, true,
         [](LifeManagerUI& l) { l.OnAdCompleted(); }, 3, false, "FFF", GamePhase::Playing},
    };
    Create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lives->currentLives = c.lives;
        lives->gameOverTriggered = c.triggered;
        // All rows share one component, so the hearts must be redrawn after the fields are set by
        // hand; otherwise they could still show the previous row.
        lives->UpdateHeartsUI();
        // Without this, the record of an earlier row would pass for one written by this change.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(storage.Folder() / "lastGame.json");

        c.change(*lives);

        EXPECT_EQ(lives->currentLives, c.livesAfter);
        EXPECT_EQ(lives->GetLives(), c.livesAfter);
        EXPECT_EQ(lives->IsGameOver(), c.gameOverAfter);
        EXPECT_EQ(Hearts(), c.hearts);
        if (c.writtenPhase) {
            // Without a controller there is no game: score and lines are 0.
            EXPECT_EQ(Saved(), GameState(0, 0, c.livesAfter, 0, *c.writtenPhase));
        } else {
            EXPECT_EQ(Saved(), std::nullopt);
        }
    }
}

struct CreationCase {
    const char* what;
    std::optional<GameState> saved;
    std::int32_t lives;
    bool gameOver;
    const char* hearts;
};

// Creation takes the saved number as it is, unlike ResetLivesTo: 5 stays 5 with three full hearts,
// and -1 stays -1 with the flag set even though the phase is Playing. GameOver and WatchingAd both
// set the flag, even with 2 lives left.
TEST_F(LifeManagerUITest, CreationReadsTheSavedLivesAndPhase) {
    const CreationCase cases[] = {
        {"game over", GameState(120, 4, 0, 0, GamePhase::GameOver), 0, true, "EEE"},
        {"game over with lives", GameState(0, 0, 2, 0, GamePhase::GameOver), 2, true, "EFF"},
        {"awaiting an advertisement", GameState(0, 0, 2, 0, GamePhase::WatchingAd), 2, true, "EFF"},
        {"more lives than hearts", GameState(0, 0, 5, 0, GamePhase::Playing), 5, false, "FFF"},
        {"negative lives", GameState(0, 0, -1, 0, GamePhase::Playing), -1, true, "EEE"},
        {"no saved game", std::nullopt, 3, false, "FFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last row expects the values of a fresh start and would otherwise find the record
        // saved by the row before it.
        std::filesystem::remove(storage.Folder() / "lastGame.json");
        if (c.saved)
            Save(*c.saved);
        Create();
        EXPECT_EQ(lives->currentLives, c.lives);
        EXPECT_EQ(lives->IsGameOver(), c.gameOver);
        EXPECT_EQ(Hearts(), c.hearts);
        scene.Frame(); // the extra stores remove themselves
    }
}

TEST_F(LifeManagerUITest, AnUnreadableRecordOrNoStoreGivesFullLives) {
    // The stream is a temporary, closed at the end of this statement, so the cut-off text is on
    // disk before Create reads it.
    std::ofstream(storage.Folder() / "lastGame.json") << "{\"lives\":";
    Create();
    EXPECT_EQ(lives->currentLives, 3);
    EXPECT_FALSE(lives->IsGameOver());
    EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Error, "Error cargando el juego: "));
}

// Losing a life must still count down from 3 to 2 when there is no store to take the record.
TEST_F(LifeManagerUITest, WithoutAStoreLivesWorkAndNothingIsWritten) {
    Create(false);
    EXPECT_EQ(lives->currentLives, 3);
    lives->LoseLife();
    EXPECT_EQ(lives->currentLives, 2);
    EXPECT_EQ(Saved(), std::nullopt);
}

TEST_F(LifeManagerUITest, HeartsAreMadeOnceAndReplaceOtherChildren) {
    scene.Build([&] {
        auto& object = scene.CreateObject("Hearts");
        scene.CreateObject("Leftover", &object);
        lives = &object.AddComponent<LifeManagerUI>();
        // Raised from 3 inside the Build callback, so that the hearts are made for five lives.
        lives->maxLives = 5;
        lives->heartPrefab = ImageTemplate("Heart");
        lives->heartFull = full;
        lives->heartEmpty = empty;
    });
    // A frame is run before the children are counted, so that a removal put off until then has
    // taken place. Five children and five hearts show that no second set was made.
    scene.Frame();
    EXPECT_EQ(lives->Object().FindChild("Leftover"), nullptr);
    EXPECT_EQ(lives->Object().ChildCount(), 5u);
    EXPECT_EQ(Hearts(), "FFFFF");
}

} // namespace
