// ScreenControls: four round push buttons, each placed by the play layout.
#include "scene/play/ScreenControls.h"

#include "Script/GameController.h"
#include "Script/Shared/PushButton.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/play/PlayWidgets.h"

#include <utility>

namespace Stackfall {

using Engine::SceneObject;
using Engine::Ui::WidgetBuilder;
using View::ThemeColorName;

namespace {

// Icon and handler are pointers to members, so the table can name them without an object; Build
// applies them to the content and the controller.
struct ButtonLook {
    const char* name;
    Engine::SpritePtr Content::GameContent::*icon;
    float size;
    void (GameController::*handler)();
};

} // namespace

ScreenControls ScreenControls::Build(const PlayWidgets& widgets, SceneObject& parent,
                                     GameController& controller) {
    ScreenControls controls;
    // The rows must follow PlayLayout::ButtonIndex (Left, Down, Right, Rotate): row i becomes
    // buttons[i], and the layout's rectangles use the same index.
    const ButtonLook looks[PlayLayout::ButtonCount] = {
        {"ButtonLeft", &Content::GameContent::iconLeft, MoveButtonSize,
         &GameController::OnMoveLeftButtonTap},
        {"ButtonDown", &Content::GameContent::iconDown, MoveButtonSize,
         &GameController::OnMoveDownButtonTap},
        {"ButtonRight", &Content::GameContent::iconRight, MoveButtonSize,
         &GameController::OnMoveRightButtonTap},
        {"ButtonRotate", &Content::GameContent::iconRotate, RotateButtonSize,
         &GameController::OnRotateButtonTap},
    };
    for (std::size_t i = 0; i < PlayLayout::ButtonCount; ++i) {
        const ButtonLook& look = looks[i];
        // The size matters beyond this call: PlayLayoutView divides the laid-out width by it to
        // get the scale, so a 196-pixel button given 98 screen pixels is scaled by 0.5.
        auto& object =
            WidgetBuilder(parent, look.name).Centred({}, {look.size, look.size}).Object();
        widgets.RoundButtonLook(
            object, widgets.Content().*look.icon, ThemeColorName::PanelBackgroundColor,
            ThemeColorName::ScreenButtonBorderColor, ThemeColorName::ScreenButtonColor);
        auto& button = object.AddComponent<Shared::PushButton>();
        // The controller's address and the handler are captured by value, so the call does not
        // depend on the local table, but the controller must outlive the buttons.
        auto call = [controller = &controller, handler = look.handler] {
            (controller->*handler)();
        };
        button.onPush.Add(call);
        button.onPushAndHold.Add(call);
        controls.buttons[i] = &object;
    }
    return controls;
}

} // namespace Stackfall
