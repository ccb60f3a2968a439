// PlayLayoutView: the layout applied to the sections, the background and the celebrations.
#include "scene/play/PlayLayoutView.h"

#include "Script/View/BoardView.h"
#include "engine/core/Backend.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace Stackfall {

using Engine::RectF;
using Engine::Vector2;
using Engine::Vector3;

namespace {
// World units per reference pixel on the 1080 x 1920 screen (100 reference pixels a unit).
constexpr float ReferenceUnitsPerPixel = 0.01f;
} // namespace

void PlayLayoutView::Update() {
    const Vector2 screen = GetScene().GetBackend().ScreenSize();
    const RectF safeArea = Engine::Device::SafeArea();
    const Engine::SpritePtr picture = background ? background->sprite : nullptr;
    if (_laidOut && screen == _screen && safeArea == _safeArea && picture == _picture)
        return;
    _laidOut = true;
    _screen = screen;
    _safeArea = safeArea;
    _picture = picture;
    const Vector2 pictureSize =
        picture ? Vector2{picture->rect.w, picture->rect.h} : PlayLayout::ReferenceSize;
    _layout = PlayLayout::Compute(screen, safeArea, pictureSize);
    Apply();
}

void PlayLayoutView::Apply() {
    PlaceSection(hearts, _layout.hearts);
    PlaceSection(pauseButton, _layout.pauseButton);
    PlaceSection(boardFrame, _layout.boardFrame);
    PlaceSection(sidePanel, _layout.sidePanel);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        PlaceSection(buttons[i], _layout.buttons[i]);
    if (boardView)
        boardView->screenPixelsPerUnit = _layout.scale;
    CoverWithBackground();
    PlaceCelebrations(_layout.CelebrationHome());
    // Places the canvases for the new screen now, so that what updates after this in the same
    // frame (the safe area, the board's touch steps, pointer hits) already sees the new layout.
    Engine::Ui::Canvas::UpdateAll(GetScene());
}

// A section keeps its reference size and is scaled into its place, anchored to the safe area's
// lower-left corner.
void PlayLayoutView::PlaceSection(Engine::Ui::Rect* section, const RectF& where) const {
    if (!section || section->sizeDelta.x <= 0)
        return;
    const RectF& safe = _layout.safeArea;
    section->Place({0, 0}, {0, 0}, {0.5f, 0.5f},
                   {where.x + where.w / 2 - safe.x, where.y + where.h / 2 - safe.y},
                   section->sizeDelta);
    const float scale = where.w / section->sizeDelta.x;
    section->Object().localScale = {scale, scale, 1};
}

void PlayLayoutView::CoverWithBackground() const {
    if (!background || !background->sprite)
        return;
    const Engine::CameraView view = Engine::Camera::ViewOf(GetScene());
    const RectF& cover = _layout.background;
    const Vector3 centre = view.ScreenToWorldPoint({cover.x + cover.w / 2, cover.y + cover.h / 2});
    const float width = background->sprite->Size().x;
    const float scale = width > 0 ? cover.w / view.PixelsPerUnit() / width : 1;
    auto& object = background->Object();
    object.SetWorldPosition({centre.x, centre.y, object.WorldPosition().z});
    object.localScale = {scale, scale, 1};
}

// The dialogs open and close in Update; their panels stand where the last layout pass put them.
void PlayLayoutView::LateUpdate() {
    if (!_laidOut)
        return;
    _openDialogs.clear();
    for (const auto& ref : dialogs) {
        const Engine::Ui::Rect* dialog = ref.Get();
        if (dialog && dialog->Object().ActiveInHierarchy())
            _openDialogs.push_back(dialog->ScreenRect());
    }
    PlaceCelebrations(_openDialogs.empty() ? _layout.CelebrationHome()
                                           : _layout.CelebrationClearOf(_openDialogs.front()));
    ClearSidePanelBeside(_openDialogs);
}

// A dialog covers a part of the panel and leaves the rest beside its edge: cut off there, a
// number or a caption would read as something else. The rows come back when it closes; they
// refresh themselves every frame, so nothing they show is stale.
void PlayLayoutView::ClearSidePanelBeside(const std::vector<RectF>& openDialogs) const {
    if (!sidePanelRows)
        return;
    const RectF& panel = _layout.sidePanel;
    const bool overlapped =
        std::any_of(openDialogs.begin(), openDialogs.end(), [&](const RectF& d) {
            return d.x < panel.x + panel.w && panel.x < d.x + d.w && d.y < panel.y + panel.h &&
                   panel.y < d.y + d.h;
        });
    if (sidePanelRows->ActiveSelf() == overlapped)
        sidePanelRows->SetActive(!overlapped);
}

void PlayLayoutView::PlaceCelebrations(const PlayLayout::CelebrationSpot& spot) const {
    if (!celebrations)
        return;
    const Engine::CameraView view = Engine::Camera::ViewOf(GetScene());
    // Celebrations were drawn for the reference screen; they grow and shrink with the board.
    const float scale = spot.scale / view.PixelsPerUnit() / ReferenceUnitsPerPixel;
    const Vector3 point = view.ScreenToWorldPoint(spot.point);
    celebrations->SetWorldPosition({point.x, point.y, celebrations->WorldPosition().z});
    celebrations->localScale = {scale, scale, 1};
}

} // namespace Stackfall
