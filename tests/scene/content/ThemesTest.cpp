// The four configured themes: the default keeps a new record's colours, each other theme has
// its own palette, and every text and block stays readable on what it is drawn over.
#include "scene/content/Themes.h"
#include "scene/content/BlockArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Stackfall::Content;
using Stackfall::View::Theme;

namespace {

// Relative luminance and contrast ratio of two opaque colours, as accessibility guides define.
float Luminance(Engine::Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Engine::Color a, Engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct Named {
    const char* name;
    Theme theme;
};

const Named AllThemes[] = {{"Default", Themes::Default()},
                           {"Autumn", Themes::Autumn()},
                           {"Summer", Themes::Summer()},
                           {"Teal", Themes::Teal()}};

} // namespace

TEST(Themes, DefaultIsANewRecordAndTheOthersDifferFromItAndEachOther) {
    EXPECT_EQ(Themes::Default(), Theme{});
    for (std::size_t i = 0; i < std::size(AllThemes); ++i)
        for (std::size_t j = i + 1; j < std::size(AllThemes); ++j) {
            EXPECT_NE(AllThemes[i].theme, AllThemes[j].theme)
                << AllThemes[i].name << AllThemes[j].name;
            EXPECT_NE(AllThemes[i].theme.panelBackgroundColor,
                      AllThemes[j].theme.panelBackgroundColor);
            EXPECT_NE(AllThemes[i].theme.boardBorderColor, AllThemes[j].theme.boardBorderColor);
        }
}

// Small text (scores, menus) needs 4.5:1; the big display labels and button texts 3:1.
TEST(Themes, TextIsReadableOnItsBackgroundInEveryTheme) {
    for (const auto& [name, t] : AllThemes) {
        const struct {
            const char* what;
            Engine::Color text, background;
            float minimum;
        } pairs[] = {
            {"score", t.panelScoreTextColor, t.panelBackgroundColor, 4.5f},
            {"menu text", t.menuTextColor, t.menuBackgroundColor, 4.5f},
            {"toggle text (off)", t.toggleTextColor, t.menuBackgroundColor, 4.5f},
            {"label", t.panelLabelTextColor, t.panelBackgroundColor, 3.0f},
            {"level", t.panelLevelTextColor, t.panelBackgroundColor, 3.0f},
            {"button text", t.buttonTextColor, t.buttonBackgroundColor, 3.0f},
            {"button icon", t.buttonIconColor, t.buttonBackgroundColor, 3.0f},
            {"toggle text (on)", t.toggleTextColorSelected, t.toggleBackgroundColorSelected, 3.0f},
        };
        for (const auto& p : pairs)
            EXPECT_GE(Contrast(p.text, p.background), p.minimum) << name << ": " << p.what;
    }
}

TEST(Themes, EveryBlockStandsOutFromEveryBoard) {
    for (const auto& [name, t] : AllThemes)
        for (std::size_t i = 0; i < BlockArt::ShapeColors().size(); ++i)
            EXPECT_GE(Contrast(BlockArt::ShapeColors()[i], t.boardBackgroundColor), 3.0f)
                << name << ", shape " << i;
}
