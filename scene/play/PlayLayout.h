// PlayLayout: where the play screen's sections go on a screen of any size and shape, as a pure
// function of the screen's size and its safe area (both in screen pixels, origin bottom-left).
//
// The sections keep their look at the 1080 x 1920 portrait screen (reference pixels) and are
// scaled as one, by the same factor, so cells stay square and nothing changes its proportions:
//   - Portrait: the 1080 x 1920 arrangement: hearts and pause above, the board with its side
//     panel, the on-screen buttons in a row below.
//   - Landscape: the side panel stays beside the board, with the hearts and the pause button
//     above them; the move buttons sit in the safe area's lower-left corner and the rotate
//     button in its lower-right corner, where the thumbs of a landscape grip rest.
// The arrangement that draws the board larger wins. The play area is centred in the safe area
// and fitted into it; the dialogs' 1080 x 1920 frame is fitted and centred the same way; the
// background picture covers the whole screen (scaled to cover, centred, cropped).
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

#include <array>

namespace Stackfall {

struct PlayLayout {
    enum class Arrangement { Portrait, Landscape };
    enum ButtonIndex { Left, Down, Right, Rotate, ButtonCount };

    // The dialogs' reference frame and the portrait screen the sections are drawn for.
    static constexpr Engine::Vector2 ReferenceSize{1080, 1920};

    Arrangement arrangement = Arrangement::Portrait;
    // Screen pixels per reference pixel of the play area's sections.
    float scale = 1;
    // The safe area actually used: the given one, clipped to the screen.
    Engine::RectF safeArea;
    // Screen rectangles of the sections.
    Engine::RectF hearts, pauseButton, boardFrame, sidePanel;
    std::array<Engine::RectF, ButtonCount> buttons{};
    // The board's cells inside the frame.
    Engine::RectF board;
    // The dialogs' frame and its scale (screen pixels per reference pixel).
    Engine::RectF dialogFrame;
    float dialogScale = 1;
    // The background picture's rectangle: covers the screen.
    Engine::RectF background;
    // Where celebrations rise from: the upper middle of the board.
    Engine::Vector2 celebrationPoint;

    // Room a celebration takes at the reference scale: a word popping up and rising, with the
    // heart of its fireworks.
    static constexpr Engine::Vector2 CelebrationSize{800, 420};
    struct CelebrationSpot {
        Engine::Vector2 point; // screen pixels
        float scale = 1;       // screen pixels per reference pixel
    };

    static PlayLayout Compute(Engine::Vector2 screen, Engine::RectF safeArea,
                              Engine::Vector2 pictureSize = ReferenceSize);

    float CellSize() const;
    // Where celebrations play with nothing in the way: the board's upper middle, at its scale.
    CelebrationSpot CelebrationHome() const;
    // Where they play while a dialog covers `dialog` (screen pixels): the middle of the roomiest
    // band of the safe area beside it (above, below, left or right), scaled down to fit there
    // if need be.
    CelebrationSpot CelebrationClearOf(const Engine::RectF& dialog) const;
};

} // namespace Stackfall
