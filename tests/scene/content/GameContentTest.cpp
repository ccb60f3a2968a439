// The generated content as the play scene receives it: sprite sizes and transparency, block
// colours, backgrounds, and the sounds checked by their waveforms (length, peak, loudness,
// silent ends, the music's loop seam).
#include "scene/content/GameContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Stackfall::Content;

namespace {

const GameContent& Content() {
    static const GameContent content = GameContent::Create("");
    return content;
}

int AlphaAt(const Engine::Sprite& s, float u, float v) {
    const auto& t = *s.texture;
    return t
        .At(std::min(t.Width() - 1, int(u * float(t.Width()))),
            std::min(t.Height() - 1, int(v * float(t.Height()))))
        .a;
}

float CoveredFraction(const Engine::Sprite& s) {
    int covered = 0;
    for (const auto& p : s.texture->Pixels())
        covered += p.a > 64;
    return float(covered) / float(s.texture->Pixels().size());
}

} // namespace

TEST(GameContent, BlocksAreOneUnitSquaresOfSevenDistinctColours) {
    const auto& blocks = Content().blocks;
    std::vector<Engine::Rgba8> centres;
    for (const auto& b : blocks) {
        ASSERT_TRUE(b && b->texture);
        EXPECT_EQ(b->texture->Width(), b->texture->Height());
        EXPECT_GE(b->texture->Width(), 100); // sharp when drawn up to 100 pixels
        EXPECT_FLOAT_EQ(b->Size().x, 1.0f);
        EXPECT_EQ(AlphaAt(*b, 0.5f, 0.5f), 255);
        EXPECT_EQ(AlphaAt(*b, 0.0f, 0.0f), 0); // rounded corner
        centres.push_back(b->texture->At(b->texture->Width() / 2, b->texture->Height() / 2));
    }
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = i + 1; j < centres.size(); ++j) {
            const int d = std::abs(centres[i].r - centres[j].r) +
                          std::abs(centres[i].g - centres[j].g) +
                          std::abs(centres[i].b - centres[j].b);
            EXPECT_GT(d, 90) << "blocks " << i << " and " << j << " look alike";
        }
}

TEST(GameContent, ShadowIsAHollowTranslucentOutline) {
    const auto& s = *Content().shadow;
    EXPECT_FLOAT_EQ(s.Size().x, 1.0f);
    EXPECT_LT(AlphaAt(s, 0.5f, 0.5f), 60);   // the cell shows through
    EXPECT_GT(AlphaAt(s, 0.5f, 0.07f), 150); // the outline is clearly there
    EXPECT_LT(AlphaAt(s, 0.5f, 0.07f), 255); // but never as solid as a block
}

TEST(GameContent, InterfaceSpritesHaveAShapeOnATransparentGround) {
    const auto& c = Content();
    const struct {
        const char* name;
        Engine::SpritePtr sprite;
    } cases[] = {
        {"heartFull", c.heartFull},
        {"heartEmpty", c.heartEmpty},
        {"star1", c.stars[0]},
        {"star2", c.stars[1]},
        {"star3", c.stars[2]},
        {"starEmpty", c.starEmpty},
        {"iconLeft", c.iconLeft},
        {"iconRotate", c.iconRotate},
        {"iconRight", c.iconRight},
        {"iconDown", c.iconDown},
        {"iconDrop", c.iconDrop},
        {"iconPause", c.iconPause},
        {"buttonFace", c.buttonFace},
        {"buttonRing", c.buttonRing},
        {"buttonShade", c.buttonShade},
        {"dust", c.dust},
        {"spark", c.spark},
    };
    for (const auto& [name, s] : cases) {
        ASSERT_TRUE(s && s->texture) << name;
        EXPECT_EQ(AlphaAt(*s, 0.0f, 0.0f), 0) << name;
        EXPECT_GT(CoveredFraction(*s), 0.02f) << name;
        EXPECT_LT(CoveredFraction(*s), 0.9f) << name;
    }
    // Hearts: a full one is mostly red, an empty one is not.
    const auto full = c.heartFull->texture->At(64, 70), empty = c.heartEmpty->texture->At(64, 70);
    EXPECT_GT(full.r, 2 * full.g);
    EXPECT_LT(empty.r, 100);
    // Icons are white so the theme's colour tints them.
    const auto icon = c.iconPause->texture->At(46, 64);
    EXPECT_EQ((std::array<int, 4>{icon.r, icon.g, icon.b, icon.a}),
              (std::array<int, 4>{255, 255, 255, 255}));
}

TEST(GameContent, PanelIsAWhiteNineSliceWithARim) {
    for (const auto& s : {Content().panel, Content().panelBorder}) {
        const auto& b = s->border;
        EXPECT_GT(b.left, 0);
        EXPECT_FLOAT_EQ(b.left, b.right);
        EXPECT_FLOAT_EQ(b.top, b.bottom);
        EXPECT_LT(b.left + b.right, s->rect.w); // a middle that stretches
        const auto edge = s->texture->At(s->texture->Width() / 2, 2);
        EXPECT_EQ(edge.a, 255);
        EXPECT_EQ(edge.r + edge.g + edge.b, 3 * 255);
    }
    EXPECT_EQ(AlphaAt(*Content().panel, 0.5f, 0.5f), 255);
    EXPECT_EQ(AlphaAt(*Content().panelBorder, 0.5f, 0.5f), 0);
    // The rim is drawn without its middle slice, so nothing may show there.
    const auto& rim = *Content().panelBorder;
    int ink = 0;
    for (int y = int(rim.border.top); y < rim.texture->Height() - int(rim.border.bottom); ++y)
        for (int x = int(rim.border.left); x < rim.texture->Width() - int(rim.border.right); ++x)
            ink += rim.texture->At(x, y).a != 0 ? 1 : 0;
    EXPECT_EQ(ink, 0);
}

TEST(GameContent, WordsAreOneUnitHighAndDifferent) {
    const auto& words = Content().words;
    ASSERT_GE(words.size(), 4u);
    for (const auto& w : words) {
        EXPECT_FLOAT_EQ(w->Size().y, 1.0f) << w->name;
        EXPECT_GT(w->Size().x, 2.5f) << w->name;
        EXPECT_GT(CoveredFraction(*w), 0.2f) << w->name;
    }
    EXPECT_NE(words[0]->texture->Width(), words[1]->texture->Width());
}

TEST(GameContent, BackgroundsCoverTheViewAndAreNamed) {
    const auto& c = Content();
    EXPECT_EQ(c.backgroundNames,
              (std::array<std::string, 4>{"FOREST", "LAVA CAVE", "ICE TEMPLE", "CYBER CITY"}));
    std::vector<int> brightness;
    for (std::size_t i = 0; i < c.backgrounds.Size(); ++i) {
        const auto b = c.backgrounds.Get(i);
        EXPECT_NEAR(b->Size().x, 10.8f, 1e-4f);
        EXPECT_NEAR(b->Size().y, 19.2f, 1e-4f);
        long sum = 0;
        for (const auto& p : b->texture->Pixels()) {
            ASSERT_EQ(p.a, 255);
            sum += p.r + p.g + p.b;
        }
        brightness.push_back(int(sum / long(b->texture->Pixels().size())));
    }
    std::sort(brightness.begin(), brightness.end());
    EXPECT_EQ(std::unique(brightness.begin(), brightness.end()), brightness.end());
}

namespace {

struct Waveform {
    float seconds = 0, peak = 0, rms = 0, first = 0, last = 0;
};

Waveform Measure(const Engine::SoundClip& clip) {
    Waveform w;
    const auto& s = clip.Samples();
    w.seconds = clip.LengthSeconds();
    double sum = 0;
    for (auto v : s) {
        w.peak = std::max(w.peak, std::fabs(float(v)) / 32768.0f);
        sum += double(v) * double(v);
    }
    w.rms = float(std::sqrt(sum / double(s.size()))) / 32768.0f;
    w.first = std::fabs(float(s.front())) / 32768.0f;
    w.last = std::fabs(float(s.back())) / 32768.0f;
    return w;
}

} // namespace

// Only the picture on screen is painted: at 16 bytes a pixel while painting, the four at once
// were most of the program's peak memory.
TEST(GameContent, APictureIsPaintedWhenFirstAskedForAndAgainAfterItWasLetGo) {
    const auto c = GameContent::Create("");
    for (std::size_t i = 0; i < c.backgrounds.Size(); ++i)
        EXPECT_FALSE(c.backgrounds.Held(i)) << i;
    const auto ice = c.backgrounds.Get(2);
    EXPECT_EQ(c.backgrounds.Get(2), ice);
    EXPECT_EQ(c.backgrounds.IndexOf(ice), 2u);
    c.backgrounds.KeepOnly(0);
    EXPECT_FALSE(c.backgrounds.Held(2));
    const auto again = c.backgrounds.Get(2);
    EXPECT_NE(again, ice);
    EXPECT_TRUE(std::equal(again->texture->Pixels().begin(), again->texture->Pixels().end(),
                           ice->texture->Pixels().begin(), [](auto a, auto b) {
                               return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                           }));
}

TEST(GameContent, ClipsAreAudibleShortEnoughAndNeverClip) {
    const auto& c = Content();
    const struct {
        const char* name;
        Engine::SoundClipPtr clip;
        float minSeconds, maxSeconds;
    } cases[] = {
        {"pieceMove", c.pieceMoveClip, 0.02f, 0.06f}, // plays on every step: very short
        {"pieceRotate", c.pieceRotateClip, 0.04f, 0.15f},
        {"pieceDrop", c.pieceDropClip, 0.08f, 0.3f},
        {"pause", c.pauseClip, 0.15f, 0.6f},
        {"resume", c.resumeClip, 0.15f, 0.6f},
        {"newGame", c.newGameClip, 0.3f, 1.2f},
        {"levelUp", c.levelUpSound, 0.6f, 2.0f},
    };
    for (const auto& [name, clip, minSeconds, maxSeconds] : cases) {
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->SampleRate(), 44100) << name;
        const Waveform w = Measure(*clip);
        EXPECT_GE(w.seconds, minSeconds) << name;
        EXPECT_LE(w.seconds, maxSeconds) << name;
        EXPECT_GT(w.peak, 0.2f) << name;
        EXPECT_LT(w.peak, 0.8f) << name; // headroom: effects overlap each other and the music
        EXPECT_GT(w.rms, 0.02f) << name;
        EXPECT_LT(w.first, 0.02f) << name; // no click at the start
        EXPECT_LT(w.last, 0.01f) << name;  // nor at the end
    }
    EXPECT_NE(c.pauseClip->Samples(), c.resumeClip->Samples());
}

TEST(GameContent, MusicLoopsWithoutASeam) {
    const auto& clip = *Content().music;
    const Waveform w = Measure(clip);
    EXPECT_GE(w.seconds, 30.0f);
    EXPECT_LE(w.seconds, 60.0f);
    EXPECT_GT(w.peak, 0.2f);
    EXPECT_LT(w.peak, 0.6f);
    EXPECT_GT(w.rms, 0.03f);

    // Sound runs across the loop point (the last chord rings into the first bar) ...
    const auto& s = clip.Samples();
    auto loudness = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += std::fabs(double(s[i]));
        return sum / double(count) / 32768.0;
    };
    const std::size_t tenth = 4410;
    EXPECT_GT(loudness(s.size() - tenth, tenth), 0.01);
    EXPECT_GT(loudness(0, tenth), 0.01);
    // ... and the step from the last sample to the first is no bigger than the steps the
    // waveform takes anywhere else: a click would stand far out.
    std::vector<int> steps;
    steps.reserve(s.size());
    for (std::size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100),
                     steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), typical);
}
