// ControlsViewBuilder: the CONTROLS screen: a panel titled "controls" over a table with a
// column each for the keyboard, the gamepad and touch and a row per action (the keyboard and
// gamepad cells are buttons that wait for a new key; the touch cells show the on-screen
// button's icon), a status line, and the "reset to defaults" and close buttons. The screen
// hides itself when it wakes.
#pragma once

#include "scene/dialogs/DialogArt.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::View {
class ControlsView;
}

namespace Stackfall::Dialogs {

class ControlsViewBuilder {
public:
    static constexpr Engine::Vector2 PanelSize{1000, 1296};

    ControlsViewBuilder() = delete;

    // Builds the screen (object "ControlsView") under `parent`, a canvas or an object under one.
    static View::ControlsView& Build(Engine::SceneObject& parent, const DialogArt& art,
                                     Audio::AudioPlayer* audioPlayer);
};

} // namespace Stackfall::Dialogs
