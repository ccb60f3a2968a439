// PlayLayout: two arrangements of reference-pixel rectangles, the larger fit of the two, scaled
// and centred in the safe area.
#include "scene/play/PlayLayout.h"

#include "scene/play/BoardArea.h"
#include "scene/play/ScreenControls.h"
#include "scene/play/SidePanel.h"
#include "scene/play/TopBar.h"

#include <algorithm>

namespace Stackfall {

using Engine::RectF;
using Engine::Vector2;

namespace {

constexpr float Margin = 30;
constexpr float FrameW = BoardArea::FrameWidth;
constexpr float FrameH = BoardArea::FrameHeight;
constexpr float PanelGap = 20;
constexpr float HeartsW = TopBar::HeartsWidth;
constexpr float HeartH = TopBar::HeartSize;
constexpr float PauseSize = TopBar::PauseButtonSize;
constexpr float MoveSize = ScreenControls::MoveButtonSize;
constexpr float RotateSize = ScreenControls::RotateButtonSize;
constexpr float MoveGap = ScreenControls::MoveButtonGap;
// Where celebrations rise from, as a share of the frame's height from its bottom.
constexpr float CelebrationHeight = 0.685f;

// A layout in reference pixels inside a box of `size` (origin at its lower-left corner).
struct Design {
    Vector2 size;
    RectF hearts, pause, frame, panel;
    std::array<RectF, PlayLayout::ButtonCount> buttons;
};

// The portrait screen as it was drawn for 1080 x 1920: a bar of hearts and pause 20 pixels
// below the top, the buttons in a 270-pixel row at the bottom, the board and its panel centred
// between them.
Design Portrait() {
    constexpr float barTop = 20, barHeight = 150, rowHeight = 270;
    constexpr float width = PlayLayout::ReferenceSize.x, height = PlayLayout::ReferenceSize.y;
    constexpr float barMiddle = height - barTop - barHeight / 2;
    constexpr float areaMiddle = rowHeight + (height - barTop - barHeight - rowHeight) / 2;
    constexpr float frameBottom = areaMiddle - FrameH / 2;
    constexpr float panelX = width - Margin - SidePanel::Width;
    constexpr float slot = MoveSize + MoveGap;
    constexpr float row = rowHeight / 2;
    return {.size = {width, height},
            .hearts = {Margin, barMiddle - HeartH / 2, HeartsW, HeartH},
            .pause = {width - Margin - PauseSize, barMiddle - PauseSize / 2, PauseSize, PauseSize},
            .frame = {Margin, frameBottom, FrameW, FrameH},
            .panel = {panelX, frameBottom + FrameH - SidePanel::Height, SidePanel::Width,
                      SidePanel::Height},
            .buttons = {
                RectF{Margin, row - MoveSize / 2, MoveSize, MoveSize},
                RectF{Margin + slot, row - MoveSize / 2, MoveSize, MoveSize},
                RectF{Margin + 2 * slot, row - MoveSize / 2, MoveSize, MoveSize},
                RectF{width - Margin - RotateSize, row - RotateSize / 2, RotateSize, RotateSize}}};
}

// Landscape: a column of the move buttons (left and right over down), the board and its panel
// under the hearts and pause, and a column of the rotate button.
Design Landscape() {
    constexpr float gap = 40, barGap = 20;
    constexpr float cluster = 2 * MoveSize + MoveGap;
    constexpr float middleX = Margin + cluster + gap;
    constexpr float middleW = FrameW + PanelGap + SidePanel::Width;
    constexpr float width = middleX + middleW + gap + cluster + Margin;
    constexpr float barMiddle = Margin + FrameH + barGap + PauseSize / 2;
    constexpr float height = barMiddle + PauseSize / 2 + Margin;
    constexpr float upper = Margin + MoveSize + MoveGap;
    return {
        .size = {width, height},
        .hearts = {middleX, barMiddle - HeartH / 2, HeartsW, HeartH},
        .pause = {middleX + middleW - PauseSize, barMiddle - PauseSize / 2, PauseSize, PauseSize},
        .frame = {middleX, Margin, FrameW, FrameH},
        .panel = {middleX + FrameW + PanelGap, Margin + FrameH - SidePanel::Height,
                  SidePanel::Width, SidePanel::Height},
        .buttons = {RectF{Margin, upper, MoveSize, MoveSize},
                    RectF{Margin + (cluster - MoveSize) / 2, Margin, MoveSize, MoveSize},
                    RectF{Margin + MoveSize + MoveGap, upper, MoveSize, MoveSize},
                    RectF{width - Margin - RotateSize, Margin, RotateSize, RotateSize}}};
}

float FitScale(Vector2 box, const RectF& area) {
    return std::min(area.w / box.x, area.h / box.y);
}

RectF Clipped(RectF area, Vector2 screen) {
    const float left = std::clamp(area.x, 0.0f, screen.x);
    const float bottom = std::clamp(area.y, 0.0f, screen.y);
    const float right = std::clamp(area.x + area.w, left, screen.x);
    const float top = std::clamp(area.y + area.h, bottom, screen.y);
    if (right - left < 1 || top - bottom < 1)
        return {0, 0, screen.x, screen.y};
    return {left, bottom, right - left, top - bottom};
}

// `size` scaled by `scale`, centred on `centre`.
RectF Centred(Vector2 centre, Vector2 size, float scale) {
    return {centre.x - size.x * scale / 2, centre.y - size.y * scale / 2, size.x * scale,
            size.y * scale};
}

} // namespace

PlayLayout PlayLayout::Compute(Vector2 screen, RectF safeArea, Vector2 pictureSize) {
    screen = {std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)};
    PlayLayout layout;
    layout.safeArea = Clipped(safeArea, screen);
    const RectF& safe = layout.safeArea;

    const Design portrait = Portrait(), landscape = Landscape();
    const bool wide = FitScale(landscape.size, safe) > FitScale(portrait.size, safe);
    const Design& design = wide ? landscape : portrait;
    layout.arrangement = wide ? Arrangement::Landscape : Arrangement::Portrait;
    const float s = layout.scale = FitScale(design.size, safe);

    // The design's box, centred in the safe area.
    const Vector2 origin{safe.x + (safe.w - design.size.x * s) / 2,
                         safe.y + (safe.h - design.size.y * s) / 2};
    auto place = [&](const RectF& r) {
        return RectF{origin.x + r.x * s, origin.y + r.y * s, r.w * s, r.h * s};
    };
    layout.hearts = place(design.hearts);
    layout.pauseButton = place(design.pause);
    layout.boardFrame = place(design.frame);
    layout.sidePanel = place(design.panel);
    for (std::size_t i = 0; i < ButtonCount; ++i)
        layout.buttons[i] = place(design.buttons[i]);
    if (wide) {
        // The buttons go to the safe area's lower corners, further from the board.
        const float lift = safe.y - origin.y;
        const float left = safe.x - origin.x;
        const float right = safe.x + safe.w - (origin.x + design.size.x * s);
        for (auto i : {Left, Down, Right}) {
            layout.buttons[i].x += left;
            layout.buttons[i].y += lift;
        }
        layout.buttons[Rotate].x += right;
        layout.buttons[Rotate].y += lift;
    }
    const float border = BoardArea::BoardBorder * s;
    const RectF& frame = layout.boardFrame;
    layout.board = {frame.x + border, frame.y + border, frame.w - 2 * border, frame.h - 2 * border};
    layout.celebrationPoint = {frame.x + frame.w / 2, frame.y + frame.h * CelebrationHeight};

    layout.dialogScale = FitScale(ReferenceSize, safe);
    layout.dialogFrame =
        Centred({safe.x + safe.w / 2, safe.y + safe.h / 2}, ReferenceSize, layout.dialogScale);

    const Vector2 picture{std::max(pictureSize.x, 1.0f), std::max(pictureSize.y, 1.0f)};
    const float cover = std::max(screen.x / picture.x, screen.y / picture.y);
    layout.background = Centred({screen.x / 2, screen.y / 2}, picture, cover);
    return layout;
}

PlayLayout::CelebrationSpot PlayLayout::CelebrationHome() const {
    return {celebrationPoint, scale};
}

PlayLayout::CelebrationSpot PlayLayout::CelebrationClearOf(const RectF& dialog) const {
    const RectF& safe = safeArea;
    const float left = std::max(dialog.x, safe.x),
                right = std::min(dialog.x + dialog.w, safe.x + safe.w);
    const float bottom = std::max(dialog.y, safe.y),
                top = std::min(dialog.y + dialog.h, safe.y + safe.h);
    const RectF bands[] = {
        {safe.x, top, safe.w, safe.y + safe.h - top},     // above
        {safe.x, safe.y, safe.w, bottom - safe.y},        // below
        {safe.x, safe.y, left - safe.x, safe.h},          // left
        {right, safe.y, safe.x + safe.w - right, safe.h}, // right
    };
    CelebrationSpot best{celebrationPoint, 0};
    for (const RectF& band : bands) {
        if (band.w <= 0 || band.h <= 0)
            continue;
        const float fit = std::min({band.w / CelebrationSize.x, band.h / CelebrationSize.y, scale});
        if (fit > best.scale)
            best = {{band.x + band.w / 2, band.y + band.h / 2}, fit};
    }
    // A dialog over the whole safe area leaves no band: the celebration stays home, behind it.
    return best.scale > 0 ? best : CelebrationHome();
}

float PlayLayout::CellSize() const {
    return board.w / static_cast<float>(GameController::BoardColumns);
}

} // namespace Stackfall
