// The icon's layout is a 4 x 4 board in a tile that leaves a small margin, as desktop icons do.
#include "scene/content/AppIconArt.h"

#include "scene/content/BlockArt.h"
#include "scene/content/Painter.h"
#include "scene/content/Sdf.h"

#include <algorithm>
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
constexpr std::string_view ShapeLetters = "IOTSZJL";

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
    const float rim = std::max(1.0f, tile.w * 0.012f);
    const Vector2 centre{tile.x + tile.w / 2, tile.y + tile.h / 2};
    painter.FillShape(
        tile,
        [&](Vector2 p) {
            return Sdf::RoundedBox(p, centre, {tile.w / 2, tile.h / 2}, corner);
        },
        [&](Vector2 p, float distance) {
            if (distance > -rim)
                return TileRim;
            return Color::Lerp(TileTop, TileBottom,
                               std::clamp((p.y - tile.y) / tile.h, 0.0f, 1.0f));
        });
}

void PaintBlock(Painter& painter, Engine::RectF cell, Color color) {
    const float scale = float(BlockArt::Size) / cell.w;
    painter.Supersample(cell, 3, [&](Vector2 p) {
        return BlockArt::PixelAt(color, {(p.x - cell.x) * scale, (p.y - cell.y) * scale});
    });
}

void PaintBoard(Painter& painter, Engine::RectF area) {
    const float cell = area.w / float(Board.size());
    for (std::size_t row = 0; row < Board.size(); ++row) {
        for (std::size_t column = 0; column < Board[row].size(); ++column) {
            const std::size_t shape = ShapeLetters.find(Board[row][column]);
            if (shape == std::string_view::npos)
                continue;
            const Engine::RectF box{area.x + float(column) * cell, area.y + float(row) * cell, cell,
                                    cell};
            PaintBlock(painter, box, BlockArt::ShapeColors()[shape]);
        }
    }
}

} // namespace

Engine::TexturePtr AppIconArt::Draw(int size) {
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
    painter.VerticalGradient(0, s, TileTop, TileBottom);
    const float board = s * MaskableBoard;
    PaintBoard(painter, {(s - board) / 2, (s - board) / 2, board, board});
    return painter.ToTexture("maskable-icon" + std::to_string(size));
}

} // namespace Stackfall::Content
