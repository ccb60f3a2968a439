// The icon's layout is a 4 x 4 board in a tile that leaves a small margin, as desktop icons do.
#include "scene/content/AppIconArt.h"

#include "scene/content/BlockArt.h"
#include "scene/content/Painter.h"
#include "scene/content/Sdf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace Stackfall::Content {

using Engine::Color;
using Engine::Vector2;

namespace {

// One row per board row, top first: a letter is a block of that shape, '.' is empty.
constexpr std::array<std::string_view, 4> Board = {
    ".TTT",
    "..T.",
    "ZZ.L",
    "OZZL",
};
// A letter's position here is its index into BlockArt::ShapeColors(), so the two must keep the
// same order: T is 2, Z is 4, L is 6. The '.' of an empty board square must stay out of this
// string, since a failed search is how the drawing code skips it.
constexpr std::string_view ShapeLetters = "IOTSZJL";

// With an icon of 512 pixels the margin is 30.72 a side and the tile 450.56 wide; the corner
// radius is then 81.1 and the inset 40.55, which leaves 369.46 for the board, or 92.36 for one
// block.
constexpr float Margin = 0.06f;     // around the tile, of the icon's size
constexpr float TileCorner = 0.18f; // of the tile's size
constexpr float BoardInset = 0.09f; // between the tile's edge and the blocks, of the tile
// A launcher may cut a maskable icon down to the circle of 0.4 of its size around the centre;
// a square board of 0.55 keeps its corners inside that circle.
constexpr float MaskableBoard = 0.55f;

constexpr Color TileTop = Color::Hex(0x243B66);
constexpr Color TileBottom = Color::Hex(0x101A30);
constexpr Color TileRim = Color::Hex(0x5A7BB8);

void PaintTile(Painter& painter, Engine::RectF tile) {
    const float corner = tile.w * TileCorner;
    // Below a tile width of about 83 pixels the proportional rim would be thinner than one pixel
    // and fade out, so it is held at 1. A 64 pixel icon gets 1, a 512 pixel icon 5.4.
    const float rim = std::max(1.0f, tile.w * 0.012f);
    const Vector2 centre{tile.x + tile.w / 2, tile.y + tile.h / 2};
    painter.FillShape(
        tile,
        [&](Vector2 p) {
            return Sdf::RoundedBox(p, centre, {tile.w / 2, tile.h / 2}, corner);
        },
        [&](Vector2 p, float distance) {
            // The distance is negative inside the tile and 0 on its edge, so the values between
            // -rim and 0 form a band of even width that also follows the rounded corners.
            if (distance > -rim)
                return TileRim;
            // The mix runs from 0 at the tile's top to 1 at its bottom; the clamp covers a sample
            // that lies just outside the tile.
            return Color::Lerp(TileTop, TileBottom,
                               std::clamp((p.y - tile.y) / tile.h, 0.0f, 1.0f));
        });
}

// Evaluates the block's own drawing at the icon's resolution instead of shrinking a finished
// picture. Each sample point is moved into the block's square: with a cell 16 pixels wide, scale
// is BlockArt::Size / 16, and a point halfway across the cell lands halfway across the block.
void PaintBlock(Painter& painter, Engine::RectF cell, Color color) {
    const float scale = float(BlockArt::Size) / cell.w;
    painter.Supersample(cell, 3, [&](Vector2 p) {
        return BlockArt::PixelAt(color, {(p.x - cell.x) * scale, (p.y - cell.y) * scale});
    });
}

void PaintBoard(Painter& painter, Engine::RectF area) {
    // The cell size comes from the width and the number of rows, so both the area and the board
    // have to be square. A wider board would run out of the area.
    const float cell = area.w / float(Board.size());
    for (std::size_t row = 0; row < Board.size(); ++row) {
        for (std::size_t column = 0; column < Board[row].size(); ++column) {
            const std::size_t shape = ShapeLetters.find(Board[row][column]);
            if (shape == std::string_view::npos)
                continue;
            // Board row 0 is the top one and y grows downwards, so no flip is needed. The T in row
            // 1, column 2 goes two cells right and one cell down from the area's corner.
            const Engine::RectF box{area.x + float(column) * cell, area.y + float(row) * cell, cell,
                                    cell};
            PaintBlock(painter, box, BlockArt::ShapeColors()[shape]);
        }
    }
}

} // namespace

Engine::TexturePtr AppIconArt::Draw(int size) {
    // Raised to 16 before anything is derived from it, so the canvas, the layout and the texture's
    // name agree: a request for 8 gives a picture of 16 pixels named "icon16".
    size = std::max(size, 16);
    const float s = float(size);
    Painter painter(size, size);
    const Engine::RectF tile{s * Margin, s * Margin, s * (1 - 2 * Margin), s * (1 - 2 * Margin)};
    PaintTile(painter, tile);
    const float inset = tile.w * BoardInset;
    PaintBoard(painter, {tile.x + inset, tile.y + inset, tile.w - 2 * inset, tile.h - 2 * inset});
    return painter.ToTexture("icon" + std::to_string(size));
}

Engine::TexturePtr AppIconArt::DrawMaskable(int size) {
    size = std::max(size, 16);
    const float s = float(size);
    Painter painter(size, size);
    // The gradient fills the whole canvas, without margin, rim or rounded corners, so whatever
    // shape a launcher cuts out has colour up to its edge.
    painter.VerticalGradient(0, s, TileTop, TileBottom);
    // The board's half diagonal is 0.55 / 2 * 1.414 = 0.389 of the size, just under the 0.4
    // radius. A value above about 0.565 would let the corner blocks be cut.
    const float board = s * MaskableBoard;
    PaintBoard(painter, {(s - board) / 2, (s - board) / 2, board, board});
    return painter.ToTexture("maskable-icon" + std::to_string(size));
}

namespace {

// Channels are clamped before scaling so that each one fits two hex digits, and rounded to the
// nearest step: 0.5 gives 127.5, then 128, written "80". Alpha is dropped.
std::string Hex(Color c) {
    const auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(c.r), channel(c.g), channel(c.b));
}

// One block in its BlockArt::Size square (y down), coloured by sampling the painted block, so
// the two drawings agree: the rim, the four bevels (each side's facet, cut on the diagonals),
// the shaded face and its gloss bar.
std::string SvgBlock(char letter, Color base) {
    constexpr float S = float(BlockArt::Size);
    constexpr float Edge = 1.0f; // the block's rounded edge lies 1 pixel in from the square's
    constexpr float In = Edge + BlockArt::Rim;                     // the bevels' outer edge
    constexpr float Face = Edge + BlockArt::Rim + BlockArt::Bevel; // the face's edge
    const auto at = [&](float x, float y) { return Hex(BlockArt::PixelAt(base, {x, y})); };
    // Both are sampling positions: the middle of a side, and the middle of a bevel's width, well
    // away from the boundaries where two colours meet.
    const float mid = S / 2, bevel = In + BlockArt::Bevel / 2;
    // The face's two gradient colours are read 2 pixels in from its right edge, because the gloss
    // bar covers 0.25 to 0.51 of the width and would falsify a sample taken there.
    std::string out = fmt::format(
        "<linearGradient id=\"face-{0}\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"{1}\" "
        "x2=\"0\" y2=\"{2}\"><stop offset=\"0\" stop-color=\"{3}\"/><stop offset=\"1\" "
        "stop-color=\"{4}\"/></linearGradient>\n",
        letter, Face, S - Face, at(S - Face - 2, Face), at(S - Face - 2, S - Face));
    out += fmt::format("<g id=\"block-{0}\">\n", letter);
    out += fmt::format("<rect x=\"{0}\" y=\"{0}\" width=\"{1}\" height=\"{1}\" rx=\"{2}\" "
                       "fill=\"{3}\"/>\n",
                       Edge, S - 2 * Edge, BlockArt::Corner, at(mid, Edge + BlockArt::Rim / 2));
    // The whole inner square takes the top bevel's colour. The three polygons that follow cover
    // the left, right and bottom facets, so the top one is what remains. The clip path "bevels" is
    // defined once by Svg().
    out += fmt::format("<g clip-path=\"url(#bevels)\"><rect x=\"{0}\" y=\"{0}\" width=\"{1}\" "
                       "height=\"{1}\" fill=\"{2}\"/>\n",
                       In, S - 2 * In, at(mid, bevel));
    // The outer and inner bevel edges on the near side, then the inner and outer ones on the far
    // side. The left facet, for example, is (a,a), (b,b), (b,c), (a,d).
    const float a = In, b = Face, c = S - Face, d = S - In;
    out += fmt::format("<polygon points=\"{0},{0} {1},{1} {1},{2} {0},{3}\" fill=\"{4}\"/>\n", a, b,
                       c, d, at(bevel, mid));
    out += fmt::format("<polygon points=\"{3},{0} {2},{1} {2},{2} {3},{3}\" fill=\"{4}\"/>\n", a, b,
                       c, d, at(S - bevel, mid));
    out += fmt::format("<polygon points=\"{0},{3} {1},{2} {2},{2} {3},{3}\" fill=\"{4}\"/></g>\n",
                       a, b, c, d, at(mid, S - bevel));
    // Drawn after the bevels and before the gloss, since SVG paints in document order.
    out += fmt::format("<rect x=\"{0}\" y=\"{0}\" width=\"{1}\" height=\"{1}\" "
                       "fill=\"url(#face-{2})\"/>\n",
                       Face, S - 2 * Face, letter);
    // The gloss bar of BlockArt::PixelAt: centre (0.38, 0.31), half size (0.13, 0.035) of S.
    out += fmt::format("<rect x=\"{0}\" y=\"{1}\" width=\"{2}\" height=\"{3}\" rx=\"4\" "
                       "fill=\"{4}\"/>\n</g>\n",
                       S * (0.38f - 0.13f), S * (0.31f - 0.035f), S * 0.26f, S * 0.07f,
                       at(S * 0.38f, S * 0.31f));
    return out;
}

} // namespace

std::string AppIconArt::Svg() {
    constexpr float s = 512;
    constexpr float S = float(BlockArt::Size);
    const Engine::RectF tile{s * Margin, s * Margin, s * (1 - 2 * Margin), s * (1 - 2 * Margin)};
    const float rim = std::max(1.0f, tile.w * 0.012f);
    const float corner = tile.w * TileCorner;
    // The clip rectangle repeats the bevels' outer edge from SvgBlock, where the 1 is called Edge.
    // Its radius is the block's corner less the rim, which keeps the rim equally wide around the
    // corners.
    std::string defs = fmt::format(
        "<clipPath id=\"bevels\"><rect x=\"{0}\" y=\"{0}\" width=\"{1}\" height=\"{1}\" "
        "rx=\"{2}\"/></clipPath>\n"
        "<linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"{3}\" "
        "x2=\"0\" y2=\"{4}\"><stop offset=\"0\" stop-color=\"{5}\"/><stop offset=\"1\" "
        "stop-color=\"{6}\"/></linearGradient>\n",
        1 + BlockArt::Rim, S - 2 * (1 + BlockArt::Rim), BlockArt::Corner - BlockArt::Rim, tile.y,
        tile.y + tile.h, Hex(TileTop), Hex(TileBottom));
    std::string blocks;
    // Holds the letters already defined. An SVG id may occur once in a document, so the eleven
    // blocks of the board share four definitions.
    std::string drawn;
    const float inset = tile.w * BoardInset;
    const float cell = (tile.w - 2 * inset) / float(Board.size());
    for (std::size_t row = 0; row < Board.size(); ++row) {
        for (std::size_t column = 0; column < Board[row].size(); ++column) {
            const char letter = Board[row][column];
            const std::size_t shape = ShapeLetters.find(letter);
            if (shape == std::string_view::npos)
                continue;
            if (drawn.find(letter) == std::string::npos) {
                drawn += letter;
                defs += SvgBlock(letter, BlockArt::ShapeColors()[shape]);
            }
            // SVG applies the rightmost transform first: the block shrinks from S units to one
            // cell, then moves into place. The first T, at column 1 of row 0, lands at about
            // (163.6, 71.3).
            blocks += fmt::format(
                "<use href=\"#block-{0}\" transform=\"translate({1} {2}) scale({3})\"/>\n", letter,
                tile.x + inset + float(column) * cell, tile.y + inset + float(row) * cell,
                cell / S);
        }
    }
    // The rim is a full tile in the rim colour with a smaller tile laid over it, inset by the rim
    // and with its radius reduced by the same amount. The blocks come last, on top of both.
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
        "viewBox=\"0 0 512 512\">\n<defs>\n{0}</defs>\n"
        "<rect x=\"{1}\" y=\"{1}\" width=\"{2}\" height=\"{2}\" rx=\"{3}\" fill=\"{4}\"/>\n"
        "<rect x=\"{5}\" y=\"{5}\" width=\"{6}\" height=\"{6}\" rx=\"{7}\" fill=\"url(#tile)\"/>\n"
        "{8}</svg>\n",
        defs, tile.x, tile.w, corner, Hex(TileRim), tile.x + rim, tile.w - 2 * rim, corner - rim,
        blocks);
}

} // namespace Stackfall::Content
