// SafeArea: the device's safe area as edge insets of the rectangle.
#include "Script/Shared/SafeArea.h"

#include "Script/Shared/RectTransformExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Rect.h"

namespace Stackfall::Shared {

void SafeArea::Awake() {
    _rectTransform = GetComponent<Engine::Ui::Rect>();
    if (Engine::SceneObject* parent = Object().Parent())
        _parentTransform = parent->GetComponent<Engine::Ui::Rect>();
}

// The corners of the safe area, in the parent's units from its pivot, become distances from
// the parent's edges (for a centred pivot: the corner plus half the parent's size).
void SafeArea::Update() {
    if (!_rectTransform || !_parentTransform)
        return;
    const Engine::RectF area = Engine::Device::SafeArea();
    Engine::Vector2 bottomLeft;
    Engine::Vector2 topRight;
    Engine::Ui::Rect::ScreenPointToLocalPoint(*_parentTransform, {area.x, area.y}, mainCamera,
                                              bottomLeft);
    Engine::Ui::Rect::ScreenPointToLocalPoint(*_parentTransform, {area.x + area.w, area.y + area.h},
                                              mainCamera, topRight);
    const auto parent = _parentTransform->Local();
    RectTransformExtension::SetLeft(*_rectTransform, bottomLeft.x - parent.x);
    RectTransformExtension::SetRight(*_rectTransform, parent.x + parent.w - topRight.x);
    RectTransformExtension::SetBottom(*_rectTransform, bottomLeft.y - parent.y);
    RectTransformExtension::SetTop(*_rectTransform, parent.y + parent.h - topRight.y);
}

} // namespace Stackfall::Shared
