// The remembered font: taken as it is while its file is there, looked up again when it is not.
#include "engine/sdl/SdlFontService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Engine::SdlFontService;

// Takes one remembered font through two states of its file: present, when FoundFont and Create use
// the remembered path and family, and deleted, when FoundFont gives the file that fontconfig
// finds.
TEST(SdlFontService, ARememberedFontIsTakenWhileItsFileIsThereAndLookedUpAgainWhenGone) {
    const auto found = SdlFontService::FindFontFile();
    if (!found)
        GTEST_SKIP() << "no font through fontconfig here";
    const auto copy = std::filesystem::temp_directory_path() /
                      ("stackfall-font-" + std::to_string(::getpid()) + ".ttf");
    // Works on a copy, so that the deletion below never touches the installed font.
    std::filesystem::copy_file(*found, copy, std::filesystem::copy_options::overwrite_existing);

    SdlFontService::UseRememberedFont({copy.string(), "Remembered Sans"});
    auto font = SdlFontService::FoundFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->path, copy.string());
    const auto service = SdlFontService::Create();
    ASSERT_NE(service, nullptr) << "the remembered file is opened as the font";
    EXPECT_STREQ(service->Name(), "Remembered Sans");

    std::filesystem::remove(copy);
    SdlFontService::UseRememberedFont({copy.string(), "Remembered Sans"});
    font = SdlFontService::FoundFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->path, *found);
    EXPECT_NE(font->family, "Remembered Sans");
    // The remembered font is set through a static call and would outlast this test, so it ends
    // with an empty one.
    SdlFontService::UseRememberedFont({});
}

} // namespace
