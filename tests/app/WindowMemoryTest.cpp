// WindowMemory: the window comes back from the preference file as it was saved.
#include "app/WindowMemory.h"

#include "engine/storage/Preferences.h"
#include "tests/support/TemporaryStorage.h"

#include <gtest/gtest.h>

namespace {

using Engine::WindowPlacement;
using Engine::Storage::Preferences;
using Stackfall::WindowMemory;

// Saves a window placement, flushes the preferences, restarts the storage and expects Load to
// return an equal placement. The flush has to precede the restart, so that the comparison is with
// what was written out.
TEST(WindowMemory, ComesBackAfterARestartWithOrWithoutAPosition) {
    Stackfall::Testing::TemporaryStorage storage;
    EXPECT_EQ(WindowMemory::Load(), std::nullopt) << "a first run remembers nothing";

    const WindowPlacement placed{1000, 700, 30, 40, true, true};
    WindowMemory::Save(placed);
    ASSERT_TRUE(Preferences::Flush());
    storage.Restart();
    EXPECT_EQ(WindowMemory::Load(), placed);

    // Saved over the first placement, so a Save that skipped the missing position would bring back
    // 30 and 40.
    const WindowPlacement centred{800, 600, std::nullopt, std::nullopt, false};
    WindowMemory::Save(centred);
    ASSERT_TRUE(Preferences::Flush());
    storage.Restart();
    EXPECT_EQ(WindowMemory::Load(), centred) << "the old position is forgotten";
}

} // namespace
