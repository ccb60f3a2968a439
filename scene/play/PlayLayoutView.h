// PlayLayoutView: keeps the play screen laid out for the current screen. In every frame in
// which the screen's size, its safe area or the background picture changed, it computes the
// PlayLayout and moves the sections there before anything else of the screen updates, so no
// frame is drawn with the layout of the old size. It also covers the screen with the background
// and, every frame once the dialogs have had their say, places the celebrations (at the board,
// scaled with it, or beside the dialog that is open) and clears the side panel's face while a
// dialog overlaps the panel, so that no caption, piece or number peeks out at its edge.
//
// It sits on the play canvas (a canvas in screen pixels), created before every section. The
// sections are children of the safe-area rectangle, each drawn at its reference size and
// scaled by the layout's factor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "scene/play/PlayLayout.h"

#include <array>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Engine::Ui {
class Rect;
}

namespace Stackfall::View {
class BoardView;
}

namespace Stackfall {

class PlayLayoutView : public Engine::Component {
public:
    // Scene configuration; each is optional.
    Engine::Ui::Rect* hearts = nullptr;
    Engine::Ui::Rect* pauseButton = nullptr;
    Engine::Ui::Rect* boardFrame = nullptr;
    Engine::Ui::Rect* sidePanel = nullptr;
    // What the side panel shows on its face: hidden while a dialog overlaps the panel.
    Engine::SceneObject* sidePanelRows = nullptr;
    std::array<Engine::Ui::Rect*, PlayLayout::ButtonCount> buttons{};
    Engine::SpriteRenderer* background = nullptr;
    // Told how large a block is drawn, for its touch steps.
    View::BoardView* boardView = nullptr;
    // The world object the celebrations play under: moved and scaled to the board's upper
    // middle, or clear of the dialog that is open.
    Engine::SceneObject* celebrations = nullptr;
    // The dialogs' panels; one that is active in the hierarchy is open, and the first open one
    // is the one celebrations keep clear of. A dialog that is built again leaves its reference
    // empty.
    std::vector<Engine::Ref<Engine::Ui::Rect>> dialogs;

    void Update() override;
    void LateUpdate() override;

    // The layout in use (computed at the first update).
    const PlayLayout& Layout() const { return _layout; }

private:
    void Apply();
    void PlaceSection(Engine::Ui::Rect* section, const Engine::RectF& where) const;
    void CoverWithBackground() const;
    void PlaceCelebrations(const PlayLayout::CelebrationSpot& spot) const;
    // Shows the side panel's rows unless an open dialog overlaps the panel.
    void ClearSidePanelBeside(const std::vector<Engine::RectF>& openDialogs) const;

    PlayLayout _layout;
    bool _laidOut = false;
    Engine::Vector2 _screen;
    Engine::RectF _safeArea;
    Engine::SpritePtr _picture;
    std::vector<Engine::RectF> _openDialogs; // reused every frame
};

} // namespace Stackfall
