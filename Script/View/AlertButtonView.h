// AlertButtonView: one pooled button of the alert dialog. It finds its parts once, when the
// button object is created, and starts with an invisible background (the dialog gives the
// button's own image its look when it adds the button).
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace Engine::Ui {
class Button;
class Image;
class Label;
class Rect;
} // namespace Engine::Ui

namespace Stackfall::Shared {
class PointerHandler;
}

namespace Stackfall::View {

class AlertButtonView : public Engine::Component {
public:
    // The object's own rectangle.
    Engine::Ui::Rect* Rect() const;
    // On the object itself, else the first among its descendants (null when there is none).
    Engine::Ui::Button* Button() const;
    Engine::Ui::Label* Text() const;
    Shared::PointerHandler* PointerHandler() const;
    Engine::Ui::Image* BackgroundImage() const;
    // The image of the child named "Mark" (null when there is none): shown on the button of
    // the current choice, hidden otherwise.
    Engine::Ui::Image* Mark() const;
    static constexpr std::string_view MarkName = "Mark";

    void Awake() override;

private:
    // Runs once, at Awake or at the first question asked before it (a button taken from the
    // pool inside a scene build, before the engine has woken it).
    void Resolve() const;

    mutable bool _resolved = false;
    mutable Engine::Ui::Rect* _rect = nullptr;
    mutable Engine::Ui::Button* _button = nullptr;
    mutable Engine::Ui::Label* _text = nullptr;
    mutable Shared::PointerHandler* _pointerHandler = nullptr;
    mutable Engine::Ui::Image* _backgroundImage = nullptr;
    mutable Engine::Ui::Image* _mark = nullptr;
};

} // namespace Stackfall::View
