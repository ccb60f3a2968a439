// Ui::Graphic helpers.
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

// Finds the graphic's rectangle through its object anew on each call.
Rect* Graphic::GetRect() const {
    return Rect::Of(Object());
}

} // namespace Engine::Ui
