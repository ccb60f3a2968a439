// Edge insets as the rectangle's two offsets.
#include "Script/Shared/RectTransformExtension.h"

#include "engine/ui/Rect.h"

namespace Stackfall::Shared {

// OffsetMin holds the left and bottom insets as they are. The other coordinate is read back and
// written unchanged, so setting one edge leaves its neighbour alone.
void RectTransformExtension::SetLeft(Engine::Ui::Rect& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

// OffsetMax counts outward, so the inset changes sign: a right inset of 20 is stored as x = -20.
void RectTransformExtension::SetRight(Engine::Ui::Rect& rt, float right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformExtension::SetTop(Engine::Ui::Rect& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void RectTransformExtension::SetBottom(Engine::Ui::Rect& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

} // namespace Stackfall::Shared
