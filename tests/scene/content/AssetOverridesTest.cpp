// Files in the assets folder replace generated content by name, keep the generated sprite's
// world size, and a file that does not load leaves the generated one in place.
#include "scene/content/AssetOverrides.h"

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "scene/content/BlockArt.h"
#include "scene/content/GameContent.h"
#include "scene/content/HudArt.h"
#include "scene/content/SoundEffects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Stackfall::Content;
namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own, fills it with pictures and sounds, and only then builds an
// AssetOverrides on its path. The test asks for content by name and hands over the generated item
// as the fallback. Comparing the pointer that comes back with the one handed in tells whether a
// file replaced it: the same pointer means the generated item was kept.
class AssetOverridesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so tests of this fixture stay apart even
        // when they run with the same seed.
        _dir = fs::temp_directory_path() /
               ("stackfall-assets-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_dir);
    }
    // This runs after a failed assertion too, so a failing test does not leave its files to the
    // next run.
    void TearDown() override { fs::remove_all(_dir); }

    std::string Path(const std::string& file) const { return (_dir / file).string(); }

    // One flat colour is enough to recognise the picture later from any single pixel. A failed
    // ASSERT_TRUE here leaves only this helper, so the calling test goes on, marked as failed.
    void WritePng(const std::string& file, int w, int h, Engine::Rgba8 colour) const {
        Engine::Texture t(w, h);
        for (auto& p : t.Pixels())
            p = colour;
        ASSERT_TRUE(Engine::ImageFile::SavePng(t, Path(file)));
    }

    // A mono 16-bit 44100 Hz WAV file.
    void WriteWav(const std::string& file, const std::vector<std::int16_t>& samples) const {
        std::ofstream out(Path(file), std::ios::binary);
        // The integers go out in the machine's own byte order, which is the order WAV uses on a
        // little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const auto bytes = std::uint32_t(samples.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8
        // of the data chunk's header, then the samples. For 2205 samples that is 36 + 4410 = 4446.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        // The format chunk is 16 bytes long: PCM, one channel, the sample rate, 88200 bytes a
        // second, 2 bytes a frame, 16 bits a sample.
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        u32(44100 * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
    }

    fs::path _dir;
};

} // namespace

TEST_F(AssetOverridesTest, APictureReplacesTheSpriteAtTheSameWorldSize) {
    WritePng("blockT.png", 64, 64, {10, 200, 30, 255});
    WritePng("panel.png", 48, 48, {255, 255, 255, 255});
    AssetOverrides assets(_dir.string());

    // Colour index 2 belongs to blockT, the same index GameContent uses for that piece.
    const auto generated = BlockArt::Block(BlockArt::ShapeColors()[2], "blockT");
    const auto block = assets.Sprite("blockT", generated);
    ASSERT_NE(block, generated);
    EXPECT_EQ(block->texture->Width(), 64);
    EXPECT_EQ(block->texture->At(10, 10).g, 200);
    EXPECT_FLOAT_EQ(block->Size().x, generated->Size().x); // the board sizes it as before

    const auto panel = assets.Sprite("panel", HudArt::Panel());
    // Borders count in pixels of the picture, so they must shrink with it: at half the resolution
    // an unchanged border would cover twice as much of the panel.
    EXPECT_FLOAT_EQ(panel->border.left, HudArt::PanelSlice / 2); // a half-size picture
    EXPECT_FLOAT_EQ(panel->Size().x, HudArt::Panel()->Size().x);

    const auto other = BlockArt::Shadow();
    EXPECT_EQ(assets.Sprite("shadow", other), other); // no file: the generated one
}

TEST_F(AssetOverridesTest, ASoundFileReplacesTheClip) {
    std::vector<std::int16_t> samples(2205);
    // A sawtooth that repeats every 100 samples and peaks at 99 * 50 = 4950, well inside 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t((i % 100) * 50);
    WriteWav("pieceMove.wav", samples);
    AssetOverrides assets(_dir.string());

    const auto clip = assets.Clip("pieceMove", SoundEffects::PieceMove());
    ASSERT_TRUE(clip);
    // The samples must match one for one, so loading may neither resample nor rescale a file that
    // is already mono, 16-bit and 44100 Hz.
    EXPECT_EQ(clip->Samples(), samples);
    const auto generated = SoundEffects::PieceDrop();
    EXPECT_EQ(assets.Clip("pieceDrop", generated), generated);
}

TEST_F(AssetOverridesTest, UnreadableFilesAndNoFolderKeepTheGeneratedContent) {
    // The unnamed stream closes at the end of its statement, so the text is on disk before
    // AssetOverrides looks for it.
    std::ofstream(Path("heartFull.png")) << "not a picture";
    std::ofstream(Path("resume.wav")) << "not a sound";
    // Warnings from earlier tests are dropped first, so the one found below comes from this
    // folder.
    Engine::Log::ClearCaptured();
    AssetOverrides assets(_dir.string());
    const auto heart = HudArt::HeartFull();
    EXPECT_EQ(assets.Sprite("heartFull", heart), heart);
    const auto resume = SoundEffects::Resume();
    EXPECT_EQ(assets.Clip("resume", resume), resume);
    EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Warning, "heartFull.png"));

    // An empty path and a folder that does not exist both count as having no overrides, and
    // neither may fail.
    AssetOverrides none("");
    EXPECT_EQ(none.Sprite("heartFull", heart), heart);
    AssetOverrides missing((_dir / "absent").string());
    EXPECT_EQ(missing.Clip("resume", resume), resume);
}

TEST_F(AssetOverridesTest, PicturesOverTheirSharedBudgetKeepTheGeneratedOnes) {
    WritePng("blockI.png", 60, 60, {1, 2, 3, 255});
    WritePng("blockO.png", 60, 60, {4, 5, 6, 255});
    WritePng("blockT.png", 30, 30, {7, 8, 9, 255});
    Engine::Log::ClearCaptured();
    // The second argument is a budget in pixels shared by all pictures. blockI takes 60 * 60 =
    // 3600 and leaves 1400, so blockO with another 3600 is refused. A refusal must cost nothing:
    // 900 for blockT fits into 1400, but would not fit had blockO been counted.
    AssetOverrides assets(_dir.string(), 5000);

    const auto generatedI = BlockArt::Block(BlockArt::ShapeColors()[0], "blockI");
    const auto generatedO = BlockArt::Block(BlockArt::ShapeColors()[1], "blockO");
    const auto generatedT = BlockArt::Block(BlockArt::ShapeColors()[2], "blockT");
    EXPECT_NE(assets.Sprite("blockI", generatedI), generatedI) << "3600 of the 5000 pixels";
    EXPECT_EQ(assets.Sprite("blockO", generatedO), generatedO) << "3600 more is over the budget";
    EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Warning, "blockO.png is refused"));
    EXPECT_NE(assets.Sprite("blockT", generatedT), generatedT) << "900 still fits what is left";
}

TEST_F(AssetOverridesTest, GameContentTakesFilesByTheirDocumentedNames) {
    WritePng("blockT.png", 32, 32, {1, 2, 3, 255});
    WritePng("backgroundIceTemple.png", 270, 480, {9, 9, 9, 255});
    WriteWav("music.wav", std::vector<std::int16_t>(441, 7));
    const auto c = GameContent::Create(_dir.string());
    EXPECT_EQ(c.blocks[2]->texture->Width(), 32); // T is piece type 2
    // No file was written for piece type 1, so it keeps the generated resolution.
    EXPECT_EQ(c.blocks[1]->texture->Width(), BlockArt::Size);
    EXPECT_EQ(c.backgrounds.Get(2)->texture->Width(), 270);
    // 270 pixels spread over 10.8 units make 25 pixels a unit: the picture's resolution changes,
    // the area it covers does not.
    EXPECT_NEAR(c.backgrounds.Get(2)->Size().x, 10.8f, 1e-4f);
    EXPECT_EQ(c.music->Samples().size(), 441u);
}
