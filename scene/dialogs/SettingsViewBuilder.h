// SettingsViewBuilder: the play screen's settings dialog: a panel titled "settings" with the
// music and vibration toggles, the "theme" caption over the four theme toggles (grouped: one
// is on) in a column, the "more options" button to the second page, and the close button
// with its PointerHandler; the panel is as tall as its rows. The dialog hides itself when it
// wakes.
#pragma once

#include "scene/dialogs/DialogArt.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

#include <string>
#include <string_view>

namespace Engine::Ui {
class Toggle;
}

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::View {
class SettingsView;
}

namespace Stackfall::Dialogs {

class SettingsViewBuilder {
public:
    static constexpr Engine::Vector2 PanelSize{900, 1448};
    static constexpr Engine::Vector2 RowSize{720, 120};
    static constexpr Engine::Vector2 ThemeToggleSize{720, 100};

    SettingsViewBuilder() = delete;

    // A pill: an outline in the theme's toggle colours while off, filled and ticked while on.
    // Also the toggles of the second page.
    static Engine::Ui::Toggle& BuildToggle(Engine::SceneObject& parent, std::string name,
                                           std::string_view textID, Engine::Vector2 position,
                                           Engine::Vector2 size, int fontSize,
                                           const DialogArt& art);

    // Builds the dialog (object "SettingsView") under `parent`, a canvas or an object under one.
    static View::SettingsView& Build(Engine::SceneObject& parent, const DialogArt& art,
                                     Audio::AudioPlayer* audioPlayer);

private:
    static View::SettingsView& BuildWired(Engine::SceneObject& parent, const DialogArt& art,
                                          Audio::AudioPlayer* audioPlayer);
};

} // namespace Stackfall::Dialogs
