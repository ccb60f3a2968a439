// The theme record: its defaults, the mapping from colour names to fields, and the error for a
// name outside the enumeration.
#include "Script/View/Theme.h"

#include "Script/Shared/ArgumentOutOfRangeError.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using Stackfall::View::Theme;
using Stackfall::View::ThemeColorName;

namespace {

// A theme whose every named field has a colour of its own, so a wrong mapping cannot pass.
Theme Distinct() {
    // The toggle colours keep their defaults, since no row of the mapping test reads them.
    Theme t;
    Engine::Color* fields[] = {
        &t.gameBackgroundColor,   &t.boardBackgroundColor,   &t.boardBorderColor,
        &t.panelBackgroundColor,  &t.panelBorderColor,       &t.panelLabelTextColor,
        &t.panelScoreTextColor,   &t.panelLevelTextColor,    &t.menuBackgroundColor,
        &t.menuBorderColor,       &t.menuTextColor,          &t.buttonBorderColor,
        &t.buttonBackgroundColor, &t.buttonIconColor,        &t.buttonTextColor,
        &t.screenButtonColor,     &t.screenButtonBorderColor};
    // The red channel rises by 0.05 per field, so the seventeen fields run from 0.05 to about
    // 0.85, all different and below 1. A field added to the list gets the next step.
    float v = 0.0f;
    for (Engine::Color* f : fields)
        *f = {v += 0.05f, 0.0f, 0.0f, 1.0f};
    return t;
}

} // namespace

TEST(Theme, GetColorReturnsTheFieldOfEachName) {
    const Theme t = Distinct();
    // The expected colours are copied from the fields themselves, so a row states which field a
    // name stands for and not what colour it has. Three names differ from their fields:
    // GameLabelTextColor, GameScoreTextColor and GameLevelTextColor lead to the panel text
    // colours.
    const struct {
        ThemeColorName name;
        Engine::Color expected;
    } cases[] = {
        {ThemeColorName::PanelBackgroundColor, t.panelBackgroundColor},
        {ThemeColorName::PanelBorderColor, t.panelBorderColor},
        {ThemeColorName::BoardBackgroundColor, t.boardBackgroundColor},
        {ThemeColorName::BoardBorderColor, t.boardBorderColor},
        {ThemeColorName::MenuBackgroundColor, t.menuBackgroundColor},
        {ThemeColorName::MenuBorderColor, t.menuBorderColor},
        {ThemeColorName::ButtonBorderColor, t.buttonBorderColor},
        {ThemeColorName::ButtonBackgroundColor, t.buttonBackgroundColor},
        {ThemeColorName::ButtonIconColor, t.buttonIconColor},
        {ThemeColorName::ButtonTextColor, t.buttonTextColor},
        {ThemeColorName::GameLabelTextColor, t.panelLabelTextColor},
        {ThemeColorName::GameScoreTextColor, t.panelScoreTextColor},
        {ThemeColorName::GameLevelTextColor, t.panelLevelTextColor},
        {ThemeColorName::MenuTextColor, t.menuTextColor},
        {ThemeColorName::ScreenButtonColor, t.screenButtonColor},
        {ThemeColorName::ScreenButtonBorderColor, t.screenButtonBorderColor},
        {ThemeColorName::GameBackgroundColor, t.gameBackgroundColor},
    };
    // The name is printed as a number, which is how a failing row is found in the table.
    for (const auto& c : cases)
        EXPECT_EQ(t.GetColor(c.name), c.expected) << "name " << static_cast<int>(c.name);
}

TEST(Theme, GetColorRejectsValuesOutsideTheNames) {
    // 17 lies just past the seventeen names of the mapping test and catches a bound that is off by
    // one; -1 catches a check of the upper bound alone, and 1000 is far outside.
    for (int value : {17, -1, 1000}) {
        try {
            (void)Theme{}.GetColor(static_cast<ThemeColorName>(value));
            // Reached when GetColor returns normally. It records a failure without leaving the
            // test, so the remaining values are still tried.
            ADD_FAILURE() << "no error for " << value;
        } catch (const std::out_of_range& e) {
            // The message has to carry both the parameter's name and the rejected number, for
            // instance "colorName" and "-1".
            const std::string what = e.what();
            EXPECT_NE(what.find("colorName"), std::string::npos) << what;
            EXPECT_NE(what.find(std::to_string(value)), std::string::npos) << what;
            // Catching the standard type shows that callers can handle the error without knowing
            // the project's class; the cast then shows that the thrown object is of that class.
            EXPECT_NE(dynamic_cast<const Stackfall::Shared::ArgumentOutOfRangeError*>(&e), nullptr);
        }
    }
}

TEST(Theme, DefaultsAreTheGivenEightBitColours) {
    const Theme t;
    using Bytes = std::array<int, 4>;
    // Converts the float channels back to bytes. Adding 0.5 before the cast rounds to nearest: a
    // channel that comes out as 34.99999 would otherwise be cut to 34 instead of giving 35.
    auto bytes = [](Engine::Color c) {
        return Bytes{int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f),
                     int(c.a * 255 + 0.5f)};
    };
    // The colours that several fields share are named once, so the table shows which defaults
    // belong together.
    const Bytes pink{245, 35, 160, 255}, white{255, 255, 255, 255}, blue{55, 135, 225, 255},
        navy{20, 55, 90, 255};
    // Alpha is compared too, which matters for toggleBackgroundColor: it is the one row that
    // expects full transparency, and black with alpha 255 would be wrong there.
    const struct {
        const char* field;
        Engine::Color value;
        Bytes expected;
    } cases[] = {
        {"gameBackgroundColor", t.gameBackgroundColor, {35, 65, 100, 255}},
        {"boardBackgroundColor", t.boardBackgroundColor, {30, 40, 50, 255}},
        {"boardBorderColor", t.boardBorderColor, blue},
        {"panelBackgroundColor", t.panelBackgroundColor, navy},
        {"panelBorderColor", t.panelBorderColor, blue},
        {"panelLabelTextColor", t.panelLabelTextColor, pink},
        {"panelScoreTextColor", t.panelScoreTextColor, white},
        {"panelLevelTextColor", t.panelLevelTextColor, pink},
        {"menuBackgroundColor", t.menuBackgroundColor, navy},
        {"menuBorderColor", t.menuBorderColor, blue},
        {"menuTextColor", t.menuTextColor, white},
        {"buttonBorderColor", t.buttonBorderColor, white},
        {"buttonBackgroundColor", t.buttonBackgroundColor, pink},
        {"buttonIconColor", t.buttonIconColor, white},
        {"buttonTextColor", t.buttonTextColor, white},
        {"toggleBorderColor", t.toggleBorderColor, white},
        {"toggleBorderColorSelected", t.toggleBorderColorSelected, white},
        {"toggleIconColor", t.toggleIconColor, white},
        {"toggleIconColorSelected", t.toggleIconColorSelected, white},
        {"toggleBackgroundColor", t.toggleBackgroundColor, {0, 0, 0, 0}},
        {"toggleBackgroundColorSelected", t.toggleBackgroundColorSelected, pink},
        {"toggleTextColor", t.toggleTextColor, white},
        {"toggleTextColorSelected", t.toggleTextColorSelected, white},
        {"screenButtonColor", t.screenButtonColor, white},
        {"screenButtonBorderColor", t.screenButtonBorderColor, white},
    };
    // The field's name goes into the message, because many rows expect the same colour and the
    // values alone would not tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(bytes(c.value), c.expected) << c.field;
    // The byte comparison accepts an error of up to half a step, so one channel is also held to
    // the plain division by 255.
    EXPECT_EQ(t.gameBackgroundColor.r, 35.0f / 255.0f); // exact, not merely close
    // Reaches a default through its name as well: GameScoreTextColor leads to panelScoreTextColor,
    // which is white in the table above.
    EXPECT_EQ(t.GetColor(ThemeColorName::GameScoreTextColor), Engine::Color::White());
}
