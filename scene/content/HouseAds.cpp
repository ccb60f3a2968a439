// The house advertisements' tips and pictures.
#include "scene/content/HouseAds.h"

#include "Script/Model/TextID.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Stackfall::Content {

namespace {

using Engine::Color;
using Model::TextID;

// One advertisement: identifiers of its texts and the two colours its picture is built from.
// `entry` and `choice` may be empty, as in the last recipe, whose texts are then filled with empty
// strings.
struct Recipe {
    std::string_view headline, body; // text identifiers
    std::string_view entry, choice;  // fill "{0}" and "{1}" of the body (the headline's "{0}")
    Color sky, ground;
};

const Recipe Recipes[] = {
    {TextID::AdTryBackground, TextID::AdPickBackground, TextID::Backgrounds, TextID::Background2,
     Color::Hex(0xF0642A), Color::Hex(0x3A0D08)},
    {TextID::AdPlayTheme, TextID::AdChooseTheme, TextID::Settings, TextID::AutumnTheme,
     Color::Hex(0xE0A040), Color::Hex(0x5A2A12)},
    {TextID::AdCoolOff, TextID::AdPickBackground, TextID::Backgrounds, TextID::Background3,
     Color::Hex(0xBFE8FF), Color::Hex(0x1F4E79)},
    {TextID::AdTryTheme, TextID::AdChooseTheme, TextID::Settings, TextID::TealTheme,
     Color::Hex(0x3FC1B0), Color::Hex(0x0C3B3A)},
    {TextID::AdFourRows, TextID::AdFourRowsHow, {}, {}, Color::Hex(0xFFD54A), Color::Hex(0x24304F)},
};

// Paints a gradient from `sky` at the top to `ground` at the bottom, with a stack of blocks and a
// falling piece over it.
Engine::TexturePtr Picture(Color sky, Color ground) {
    constexpr int Width = 172, Height = 128, Cell = 12;
    auto texture = std::make_shared<Engine::Texture>(Width, Height, "house-ad-picture");
    // Clamping first keeps the product within a byte: 0.5 becomes 127.5 and rounds to 128, while
    // 1.2 becomes 255.
    auto toPixel = [](Color c) {
        auto channel = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        return Engine::Rgba8{channel(c.r), channel(c.g), channel(c.b), 255};
    };
    for (int y = 0; y < Height; ++y) {
        // Dividing by Height - 1 makes the last row, 127, reach exactly 1 and so the full ground
        // colour.
        const Engine::Rgba8 row =
            toPixel(Color::Lerp(sky, ground, static_cast<float>(y) / (Height - 1)));
        for (int x = 0; x < Width; ++x)
            texture->At(x, y) = row;
    }
    const Engine::Rgba8 block = toPixel(Color::Lerp(sky, Color::White(), 0.45f));
    // Cells are 12 pixels with a gap of 2, and y grows downwards. Column 11 starts at x = 156 and
    // ends at 167, inside the width of 172; row 0 covers y 112 to 123, row 7 y 14 to 25. The
    // bounds in the loops clip a cell that would cross the top or right edge.
    auto fillCell = [&](int column, int rowFromBottom) {
        const int x0 = 2 + column * (Cell + 2);
        const int y0 = Height - 2 - (rowFromBottom + 1) * (Cell + 2);
        for (int y = std::max(0, y0); y < y0 + Cell; ++y)
            for (int x = x0; x < x0 + Cell && x < Width; ++x)
                texture->At(x, y) = block;
    };
    // Heights of the 12 columns, from the left. Column 5 is empty, and the piece below hangs over
    // it.
    constexpr int Stack[] = {3, 2, 2, 4, 1, 0, 2, 3, 3, 1, 2, 4};
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < Stack[column]; ++row)
            fillCell(column, row);
    // Column and row from the bottom: three cells side by side in row 7 and one under the middle,
    // a T pointing down into the gap.
    constexpr std::pair<int, int> Piece[] = {{5, 6}, {4, 7}, {5, 7}, {6, 7}};
    for (auto [column, row] : Piece)
        fillCell(column, row);
    texture->MarkChanged();
    return texture;
}

// A name put into a sentence ("LAVA CAVE") is read as one: its spaces become no-break ones,
// so that a wrapped line does not part it where the whole name fits on a line.
std::string KeptWhole(const std::string& name) {
    // Works byte by byte, which is sound for UTF-8 because a space byte never occurs inside a
    // longer character. "LAVA CAVE" grows from 9 bytes to 10.
    std::string kept;
    for (char c : name)
        kept += c == ' ' ? std::string_view("\u00A0") : std::string_view(&c, 1);
    return kept;
}

} // namespace

std::vector<Engine::Ads::HouseAd> HouseAds::Create(const Model::Localization& texts) {
    auto text = [&texts](std::string_view id) {
        return id.empty() ? std::string() : texts.GetLocalizedTextForID(id);
    };
    std::vector<Engine::Ads::HouseAd> ads;
    for (const Recipe& r : Recipes) {
        const std::string choice = KeptWhole(text(r.choice));
        // The templates come from the texts, so they are checked only when run: a placeholder
        // without an argument throws. A headline may use only "{0}", the choice, while in the body
        // "{0}" is the entry and "{1}" the choice. Arguments a text does not use are ignored.
        ads.push_back({fmt::format(fmt::runtime(text(r.headline)), choice),
                       fmt::format(fmt::runtime(text(r.body)), KeptWhole(text(r.entry)), choice),
                       Picture(r.sky, r.ground)});
    }
    return ads;
}

} // namespace Stackfall::Content
