// The generated pictures as a person looks at them: at full size and as the board shows them,
// pasted onto sheets, and a rough play screen per theme drawn with the software rasteriser.
#include "tools/pictures/PictureSets.h"
#include "tools/pictures/Pictures.h"

#include "engine/render/ImageFile.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextLayout.h"
#include "scene/content/GameContent.h"
#include "scene/content/Themes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Stackfall::Pictures {

using namespace Stackfall::Content;

namespace {

// What a smooth-sampling renderer shows when it draws the texture `size` pixels wide.
Engine::Texture Resampled(const Engine::Texture& t, int size, int height = 0) {
    // A height of 0 asks for a square result. Only the backgrounds pass both numbers, 270 by 480.
    if (height == 0)
        height = size;
    Engine::Texture out(size, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps the centre of an output pixel to a place between source pixels; the two halves
            // keep the picture from shifting. Shrinking 120 pixels to 60, x = 0 gives u = 0.5, an
            // even blend of source columns 0 and 1. Only four source pixels are read for an output
            // pixel, however strong the shrinking.
            const float u = (float(x) + 0.5f) * float(t.Width()) / float(size) - 0.5f;
            const float v = (float(y) + 0.5f) * float(t.Height()) / float(height) - 0.5f;
            const int x0 = std::clamp(int(std::floor(u)), 0, t.Width() - 1);
            const int y0 = std::clamp(int(std::floor(v)), 0, t.Height() - 1);
            // The last column and row serve as their own neighbours. Enlarging 10 pixels to 20, x
            // = 19 gives u = 9.25, so x0 and x1 are both 9 and nothing is read past the edge.
            const int x1 = std::min(x0 + 1, t.Width() - 1), y1 = std::min(y0 + 1, t.Height() - 1);
            const float fx = u - std::floor(u), fy = v - std::floor(v);
            // Blends the upper pair, the lower pair, then the two results, for one channel at a
            // time. The cast cuts off the fraction, so the added 0.5 makes it round: 127.6 becomes
            // 128, and 255 still fits.
            auto mix = [&](auto get) {
                const float top = get(t.At(x0, y0)) * (1 - fx) + get(t.At(x1, y0)) * fx;
                const float bottom = get(t.At(x0, y1)) * (1 - fx) + get(t.At(x1, y1)) * fx;
                return std::uint8_t(top * (1 - fy) + bottom * fy + 0.5f);
            };
            out.At(x, y) = {
                mix([](auto p) { return float(p.r); }), mix([](auto p) { return float(p.g); }),
                mix([](auto p) { return float(p.b); }), mix([](auto p) { return float(p.a); })};
        }
    }
    return out;
}

// Pastes a texture (alpha over) onto a sheet.
void Paste(Engine::Texture& sheet, const Engine::Texture& t, int left, int top) {
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            const int sx = left + x, sy = top + y;
            // Parts that fall outside the sheet are dropped, so a picture may hang over an edge:
            // pasted at left = -10, its column 5 lands at -5 and is skipped.
            if (sx < 0 || sy < 0 || sx >= sheet.Width() || sy >= sheet.Height())
                continue;
            const auto& p = t.At(x, y);
            auto& q = sheet.At(sx, sy);
            // The sheet's own alpha plays no part, as the sheet counts as solid. With p.a = 51 the
            // weight is 0.2, so red 200 over red 100 comes to about 120.
            const float a = p.a / 255.0f;
            q.r = std::uint8_t(p.r * a + q.r * (1 - a));
            q.g = std::uint8_t(p.g * a + q.g * (1 - a));
            q.b = std::uint8_t(p.b * a + q.b * (1 - a));
            q.a = 255;
        }
    }
}

Engine::Texture Sheet(int w, int h, Engine::Rgba8 background) {
    Engine::Texture sheet(w, h);
    for (auto& p : sheet.Pixels())
        p = background;
    return sheet;
}

// Writes the sheet as NAME.png in the folder; counts a failure (the writer has logged why).
class Saver {
public:
    explicit Saver(std::filesystem::path folder) : _folder(std::move(folder)) {}
    // A failed write is only counted, so the sheets after it are still tried. WriteContentSheets
    // returns the total.
    void operator()(const Engine::Texture& t, const std::string& name) {
        if (!Engine::ImageFile::SavePng(t, (_folder / (name + ".png")).string()))
            ++failures;
    }
    int failures = 0;

private:
    std::filesystem::path _folder;
};

// A rough play screen at half the reference size: background, themed board with a stack, a
// falling piece and its shadow, the side panel with labels, hearts and the buttons.
Engine::Texture MockScreen(const GameContent& c, const Stackfall::View::Theme& t, int background) {
    Engine::DrawList list;
    auto sprite = [&](const Engine::SpritePtr& s, Engine::RectF dst, Engine::Color tint) {
        // The list holds a bare pointer to the texture, so the content that owns the sprites must
        // outlive the drawing at the end of MockScreen.
        list.Add({s->texture.get(), s->rect, dst, tint, 0.0f});
    };
    sprite(c.backgrounds.Get(std::size_t(background)), {0, 0, 540, 960}, Engine::Color::White());
    // The board is 340 by 680 with its corner at (30, 150), so it ends at y = 830, above the
    // buttons at 870. The border is a larger rectangle laid down first; the board covers all but 5
    // pixels on each side.
    const float cell = 34, left = 30, top = 150;
    list.AddSolid({left - 5, top - 5, cell * 10 + 10, cell * 20 + 10}, t.boardBorderColor);
    list.AddSolid({left, top, cell * 10, cell * 20}, t.boardBackgroundColor);
    // Rows count up from the floor while y grows downwards, hence 19 - row: row 0 is drawn at y =
    // 796 and row 19 at y = 150.
    auto block = [&](const Engine::SpritePtr& s, int row, int column) {
        sprite(s, {left + float(column) * cell, top + float(19 - row) * cell, cell, cell},
               Engine::Color::White());
    };
    // The first string is the bottom row. Each string needs ten characters, one per column, and a
    // dot leaves the cell empty.
    const char* stack[] = {"ZZ.IIIIJLL", "SZZOOJJJL.", "SS.OOTTTL.", ".S..L.T.LL", "....L....."};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 10; ++column) {
            const char k = stack[row][column];
            const std::string types = "IOTSZJL";
            if (k != '.')
                block(c.blocks[types.find(k)], row, column);
        }
    // The shadow has the shape of the falling T below, ten rows lower in the same columns. It
    // rests on the single L block at row 4, column 4.
    for (auto [row, column] : {std::pair{5, 4}, {5, 5}, {5, 6}, {6, 5}})
        block(c.shadow, row, column);
    for (auto [row, column] : {std::pair{15, 4}, {15, 5}, {15, 6}, {16, 5}})
        block(c.blocks[2], row, column);
    // Fills what the board leaves on the right: x is 30 + 340 + 14 = 384, and the width of 146
    // keeps 10 pixels free at the screen's edge.
    const Engine::RectF panel{left + cell * 10 + 14, top, 540 - (left + cell * 10 + 14) - 10, 420};
    list.AddSolid({panel.x - 3, panel.y - 3, panel.w + 6, panel.h + 6}, t.panelBorderColor);
    list.AddSolid(panel, t.panelBackgroundColor);
    std::vector<Engine::TextLine> scratch;
    auto text = [&](const char* s, float y, Engine::Color color, int size) {
        Engine::TextLayout::Draw(list, s, size, {panel.x, y, panel.w, 30},
                                 Engine::TextAlign::MiddleCenter, color, false, false, scratch);
    };
    text("NEXT", panel.y + 10, t.panelLabelTextColor, 18);
    // The next piece is an L (block 6) in 22-pixel cells. Here too y counts upwards, so {2, 1}
    // sits one cell above the right end of the row.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 1}})
        sprite(c.blocks[6], {panel.x + 22 + float(x) * 22, panel.y + 70 - float(y) * 22, 22, 22},
               Engine::Color::White());
    text("SCORE", panel.y + 120, t.panelLabelTextColor, 18);
    text("12450", panel.y + 150, t.panelScoreTextColor, 22);
    text("LEVEL", panel.y + 210, t.panelLabelTextColor, 18);
    text("3", panel.y + 240, t.panelLevelTextColor, 22);
    text("LINES", panel.y + 300, t.panelLabelTextColor, 18);
    text("27", panel.y + 330, t.panelScoreTextColor, 22);
    for (int i = 0; i < 3; ++i)
        sprite(i == 0 ? c.heartEmpty : c.heartFull, {30 + float(i) * 50, 60, 44, 44},
               Engine::Color::White());
    sprite(c.buttonFace, {470, 56, 52, 52}, t.buttonBackgroundColor);
    sprite(c.iconPause, {470, 56, 52, 52}, t.buttonIconColor);
    const Engine::SpritePtr icons[] = {c.iconLeft, c.iconRotate, c.iconRight, c.iconDown};
    // The buttons start at x = 40, 165, 290 and 415. Shade, ring and icon share one rectangle and
    // go in from back to front.
    for (int i = 0; i < 4; ++i) {
        const Engine::RectF r{40 + float(i) * 125, 870, 80, 80};
        sprite(c.buttonShade, r, Engine::Color::White());
        sprite(c.buttonRing, r, t.screenButtonBorderColor);
        sprite(icons[i], r, t.screenButtonColor);
    }
    Engine::Texture screen(540, 960);
    Engine::SoftwareRasterizer::Draw(list, screen);
    return screen;
}

} // namespace

int WriteContentSheets(const std::filesystem::path& folder) {
    Saver save(folder);
    const auto content = GameContent::Create("");

    // Blocks and the shadow at full size and as the board shows them (60 and 30 pixels).
    auto blocks = Sheet(8 * 140, 140 + 70 + 40 + 40, {30, 40, 50, 255});
    // Runs one step past the last block, and that extra step takes the shadow. Eight columns hold
    // seven blocks and the shadow.
    for (std::size_t i = 0; i <= content.blocks.size(); ++i) {
        const auto& s = i < content.blocks.size() ? content.blocks[i] : content.shadow;
        const int x = int(i) * 140;
        Paste(blocks, *s->texture, x, 0);
        Paste(blocks, Resampled(*s->texture, 60), x, 140);
        // These three small copies touch, two side by side and one below, which shows how the
        // edges of neighbouring blocks meet.
        Paste(blocks, Resampled(*s->texture, 30), x, 210);
        Paste(blocks, Resampled(*s->texture, 30), x + 30, 210);
        Paste(blocks, Resampled(*s->texture, 30), x, 240);
    }
    save(blocks, "sheet_blocks");

    auto hud = Sheet(8 * 140, 3 * 140, {35, 65, 100, 255});
    const Engine::SpritePtr top[] = {content.heartFull, content.heartEmpty, content.stars[0],
                                     content.stars[1],  content.stars[2],   content.starEmpty,
                                     content.panel,     content.panelBorder};
    for (int i = 0; i < 8; ++i)
        Paste(hud, *top[i]->texture, i * 140, 0);
    // Only the hearts and stars are repeated small; the loop stops before the two panel pictures.
    // They end at x = 298, leaving room for the small buttons from 320 on.
    for (int i = 0; i < 6; ++i)
        Paste(hud, Resampled(*top[i]->texture, 48), i * 50, 140);
    const Engine::SpritePtr icons[] = {content.iconLeft, content.iconRotate, content.iconRight,
                                       content.iconDown, content.iconDrop,   content.iconPause};
    // A copy, so the colouring leaves the content's own picture alone. Keeping each pixel's alpha
    // keeps the shape of the button.
    Engine::Texture face = *content.buttonFace->texture;
    for (auto& p : face.Pixels())
        p = {245, 35, 160, p.a};
    for (int i = 0; i < 6; ++i) {
        Paste(hud, face, i * 140, 280);
        Paste(hud, *content.buttonRing->texture, i * 140, 280);
        Paste(hud, *icons[i]->texture, i * 140, 280);
        Paste(hud, Resampled(face, 56), 320 + i * 60, 150);
        Paste(hud, Resampled(*icons[i]->texture, 56), 320 + i * 60, 150);
    }
    Paste(hud, Resampled(*content.dust->texture, 96), 6 * 140, 150);
    Paste(hud, Resampled(*content.spark->texture, 96), 7 * 140, 150);
    save(hud, "sheet_hud");

    // The words in every language, a column each (an accent makes a picture taller).
    std::vector<std::vector<Engine::SpritePtr>> spoken;
    int column = 0;
    for (const Language& language : Languages()) {
        // Keeps the sprites of every language until all are measured, because the sheet cannot be
        // sized before the widest word is known.
        spoken.push_back(GameContent::Create("", *language.texts).words);
        for (const auto& word : spoken.back())
            column = std::max(column, word->texture->Width() + 20);
    }
    // One width serves all columns: the widest word plus 20, which leaves 10 pixels on either side
    // of it. If that word is 380 wide, the second language starts at x = 410.
    auto words = Sheet(int(spoken.size()) * column, 4 * 200, {60, 90, 70, 255});
    for (std::size_t l = 0; l < spoken.size(); ++l)
        for (std::size_t i = 0; i < spoken[l].size(); ++i)
            Paste(words, *spoken[l][i]->texture, 10 + int(l) * column, int(i) * 200);
    save(words, "sheet_words");

    // The backgrounds side by side, and each with a board-sized panel over its middle.
    auto all = Sheet(4 * 275, 480, {0, 0, 0, 255});
    for (std::size_t i = 0; i < content.backgrounds.Size(); ++i) {
        const auto& picture = *content.backgrounds.Get(i)->texture;
        Paste(all, Resampled(picture, 270, 480), int(i) * 275, 0);
        // This copies the picture, so the panel pasted next does not end up in the background that
        // MockScreen draws later.
        auto shot = picture;
        Paste(shot, Sheet(300, 600, {30, 40, 50, 255}), 120, 170);
        save(shot, "background" + std::to_string(i));
    }
    save(all, "sheet_backgrounds");

    // Each theme over a background of its own, as a player might pair them.
    const Stackfall::View::Theme themes[] = {content.defaultTheme, content.autumnTheme,
                                             content.summerTheme, content.tealTheme};
    // Entry i is the background for theme i, so the default theme gets background 3 and autumn
    // gets 1. No background is used twice.
    const int pairing[] = {3, 1, 0, 2};
    // Each screen is 540 wide, so steps of 545 leave a black strip of 5 pixels between them.
    auto screens = Sheet(4 * 545, 960, {0, 0, 0, 255});
    for (int i = 0; i < 4; ++i)
        Paste(screens, MockScreen(content, themes[i], pairing[i]), i * 545, 0);
    save(screens, "sheet_screens");
    return save.failures;
}

} // namespace Stackfall::Pictures
