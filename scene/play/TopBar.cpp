// TopBar: hearts in a row and the round pause button, each placed by the play layout.
#include "scene/play/TopBar.h"

#include "Script/GameController.h"
#include "Script/Imagen/HeartBeatEffect.h"
#include "Script/LifeManagerUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/play/PlayWidgets.h"

namespace Stackfall {

using Engine::SceneObject;
using Engine::Ui::WidgetBuilder;
using View::ThemeColorName;

namespace {

// Builds the hearts' container and the pause button, and ties both to the game controller. Build
// hands LifeManagerUI the two heart pictures and a template for a single heart, whose beat
// consults the controller; a tap on the button goes to the controller as well. Both callbacks keep
// the controller's address, so it must outlive the hearts and the button.
Engine::ObjectTemplate HeartTemplate(GameController& controller) {
    return {"Heart", [controller = &controller](SceneObject& heart) {
                constexpr float size = TopBar::HeartSize;
                auto& image = WidgetBuilder(heart)
                                  .Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {size, size})
                                  .AddImage();
                image.raycastTarget = false;
                // A gentle beat, in step for every heart; the picture keeps its own red.
                auto& beat = heart.AddComponent<HeartBeatEffect>();
                beat.scaleAmount = 1.06f;
                beat.baseColor = Engine::Color::White();
                // Only green and blue drop, to 0.86; red and alpha stay at 1 in both colours.
                beat.pulseColor = Engine::Color{1.0f, 0.86f, 0.86f, 1.0f};
                // Reads the flag anew at each call, so a panel opened after the heart was made
                // still counts.
                beat.holdWhile = [controller] { return controller->isUIPanelOpen; };
            }};
}

} // namespace

TopBar TopBar::Build(const PlayWidgets& widgets, SceneObject& parent, GameController& controller) {
    const auto& content = widgets.Content();
    TopBar bar;
    // Wide enough for three hearts and the two gaps between them: 3 * 96 + 2 * 14 = 316.
    auto& hearts = WidgetBuilder(parent, "Hearts").Centred({}, {HeartsWidth, HeartSize}).Object();
    auto& layout = hearts.AddComponent<Engine::Ui::HorizontalLayout>();
    layout.spacing = HeartSpacing;
    layout.childAlignment = Engine::TextAlign::MiddleLeft;
    bar.lives = &hearts.AddComponent<LifeManagerUI>();
    bar.lives->heartFull = content.heartFull;
    bar.lives->heartEmpty = content.heartEmpty;
    // No heart is made here; the template is a recipe that builds one on whatever object it is
    // given.
    bar.lives->heartPrefab = HeartTemplate(controller);
    bar.hearts = &hearts;

    constexpr float pause = PauseButtonSize;
    auto& button = WidgetBuilder(parent, "PauseButton").Centred({}, {pause, pause}).Object();
    widgets.RoundButtonLook(button, content.iconPause, ThemeColorName::ButtonBackgroundColor,
                            ThemeColorName::ButtonBorderColor, ThemeColorName::ButtonIconColor);
    button.AddComponent<Engine::Ui::Button>().onClick.Add(
        [controller = &controller] { controller->OnPauseButtonTap(); });
    bar.pauseButton = &button;
    return bar;
}

} // namespace Stackfall
