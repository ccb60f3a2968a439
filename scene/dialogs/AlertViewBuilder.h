// AlertViewBuilder: the play screen's alert dialog, ready for the controller's menus: a panel
// with its title, a column of buttons that lays itself out under the title, a button template
// (with a hidden tick that marks the current choice) and the three stars. The dialog hides itself
// when it wakes.
#pragma once

#include "scene/dialogs/DialogArt.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Stackfall::View {
class AlertView;
}

namespace Stackfall::Dialogs {

class AlertViewBuilder {
public:
    static constexpr Engine::Vector2 PanelSize{900, 1100};
    static constexpr Engine::Vector2 ButtonSize{780, 128};
    static constexpr float ButtonSpacing = 28;
    // Room under the lowest button or star: the panel is as tall as its menu needs (PanelSize
    // is where it starts).
    static constexpr float ContentMargin = 64;
    // The current choice's tick: its size, and its centre's distance from the right edge.
    static constexpr float MarkSize = 44;
    static constexpr float MarkInset = 36;

    AlertViewBuilder() = delete;

    // Builds the dialog (object "AlertView") under `parent`, a canvas or an object under one.
    static View::AlertView& Build(Engine::SceneObject& parent, const DialogArt& art);
    // One dialog button: a white rim (the dialog gives it its look), a face in the theme's
    // button colour and a label; its root carries the Button, PointerHandler and
    // AlertButtonView.
    static Engine::ObjectTemplate ButtonTemplate(const DialogArt& art);

private:
    static View::AlertView& BuildWired(Engine::SceneObject& parent, const DialogArt& art);
};

} // namespace Stackfall::Dialogs
