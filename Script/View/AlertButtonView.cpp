// AlertButtonView: finding the button's parts.
#include "Script/View/AlertButtonView.h"

#include "Script/Shared/PointerHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace Stackfall::View {

// Looks up the button's parts once and hands them out as cached pointers. Awake and the getters
// all go through Resolve, so whichever runs first does the search and the others reuse its result.
void AlertButtonView::Awake() {
    Resolve();
}

void AlertButtonView::Resolve() const {
    if (_resolved)
        return;
    // Set before the lookups, so a part that is not found stays null; children added later are not
    // searched for.
    _resolved = true;
    const Engine::SceneObject& self = Object();
    constexpr bool includeInactive = true;
    _rect = self.GetComponent<Engine::Ui::Rect>();
    _button = self.GetComponentInChildren<Engine::Ui::Button>(includeInactive);
    _text = self.GetComponentInChildren<Engine::Ui::Label>(includeInactive);
    _pointerHandler = self.GetComponentInChildren<Shared::PointerHandler>(includeInactive);
    _backgroundImage = self.GetComponentInChildren<Engine::Ui::Image>(includeInactive);
    if (const Engine::SceneObject* mark = self.FindChild(MarkName))
        _mark = mark->GetComponent<Engine::Ui::Image>();
    // Belongs to the single lookup: run again, it would wipe the sprite and colour that
    // AlertView::PrepareBackground gives the button afterwards when both use the same image.
    if (_backgroundImage) {
        _backgroundImage->color = Engine::Color::Clear();
        _backgroundImage->sprite = nullptr;
    }
}

Engine::Ui::Rect* AlertButtonView::Rect() const {
    Resolve();
    return _rect;
}

Engine::Ui::Button* AlertButtonView::Button() const {
    Resolve();
    return _button;
}

Engine::Ui::Label* AlertButtonView::Text() const {
    Resolve();
    return _text;
}

Shared::PointerHandler* AlertButtonView::PointerHandler() const {
    Resolve();
    return _pointerHandler;
}

Engine::Ui::Image* AlertButtonView::BackgroundImage() const {
    Resolve();
    return _backgroundImage;
}

Engine::Ui::Image* AlertButtonView::Mark() const {
    Resolve();
    return _mark;
}

} // namespace Stackfall::View
