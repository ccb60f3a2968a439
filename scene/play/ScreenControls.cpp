// ScreenControls: four round push buttons.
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

constexpr float Margin = 30;
constexpr float RowHeight = 270;

struct ButtonLook {
    const char* name;
    Engine::SpritePtr Content::GameContent::*icon;
    float size;
    float left; // from the row's left edge
    void (GameController::*handler)();
};

} // namespace

ScreenControls ScreenControls::Build(const PlayWidgets& widgets, SceneObject& parent,
                                     GameController& controller) {
    ScreenControls controls;
    auto& row = WidgetBuilder(parent, "Controls")
                    .Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-2 * Margin, RowHeight})
                    .Object();
    constexpr float slot = MoveButtonSize + MoveButtonGap;
    const ButtonLook looks[ButtonCount] = {
        {"ButtonLeft", &Content::GameContent::iconLeft, MoveButtonSize, 0,
         &GameController::OnMoveLeftButtonTap},
        {"ButtonDown", &Content::GameContent::iconDown, MoveButtonSize, slot,
         &GameController::OnMoveDownButtonTap},
        {"ButtonRight", &Content::GameContent::iconRight, MoveButtonSize, 2 * slot,
         &GameController::OnMoveRightButtonTap},
        {"ButtonRotate", &Content::GameContent::iconRotate, RotateButtonSize,
         1080 - 2 * Margin - RotateButtonSize, &GameController::OnRotateButtonTap},
    };
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonLook& look = looks[i];
        auto& object = WidgetBuilder(row, look.name)
                           .Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {look.left, 0},
                                  {look.size, look.size})
                           .Object();
        widgets.RoundButtonLook(object, widgets.Content().*look.icon,
                                ThemeColorName::PanelBackgroundColor,
                                ThemeColorName::ScreenButtonBorderColor,
                                ThemeColorName::ScreenButtonColor);
        auto& button = object.AddComponent<Shared::PushButton>();
        auto call = [controller = &controller, handler = look.handler] {
            (controller->*handler)();
        };
        button.onPush.Add(call);
        button.onPushAndHold.Add(call);
        controls.buttons[static_cast<std::size_t>(i)] = &object;
    }
    return controls;
}

} // namespace Stackfall
