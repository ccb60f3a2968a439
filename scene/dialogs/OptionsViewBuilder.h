// OptionsViewBuilder: the settings' second page: a panel titled "more options" with a row per
// option, one under another: the key delay and key repeat (each a caption, a "-" button, the
// value and a "+" button), the fast down key toggle, the music and effects volumes, the block
// patterns, high-contrast shadow, pause-when-away, gestures and centre turning toggles, and the
// back button. The page
// hides itself when it wakes.
#pragma once

#include "scene/dialogs/DialogArt.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::View {
class OptionsView;
}

namespace Stackfall::Dialogs {

class OptionsViewBuilder {
public:
    static constexpr Engine::Vector2 RowSize{780, 96};
    static constexpr float RowSpacing = 16;

    OptionsViewBuilder() = delete;

    // Builds the page (object "OptionsView") under `parent`, a canvas or an object under one.
    static View::OptionsView& Build(Engine::SceneObject& parent, const DialogArt& art,
                                    Audio::AudioPlayer* audioPlayer);
    static Engine::Vector2 PanelSize();
};

} // namespace Stackfall::Dialogs
