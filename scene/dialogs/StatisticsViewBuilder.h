// StatisticsViewBuilder: the play screen's STATISTICS screen: a panel titled "statistics" with
// one row per total (its name on the left, its value on the right), the "best games" caption
// over the table of the best games (a header of column names and one row per place, or the
// line of an empty table), and the close button with its PointerHandler at the bottom.
// Everything hangs from the panel's top edge but the close button, which keeps to its bottom
// edge, so the view sets the panel's height alone to fit the table it shows. The screen hides
// itself when it wakes.
#pragma once

#include "scene/dialogs/DialogArt.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::View {
class StatisticsView;
}

namespace Stackfall::Dialogs {

class StatisticsViewBuilder {
public:
    static constexpr float PanelWidth = 960;
    static constexpr float RowWidth = 840;
    static constexpr float TotalRowHeight = 62;
    static constexpr float TableRowHeight = 54;

    StatisticsViewBuilder() = delete;

    // Builds the screen (object "StatisticsView") under `parent`, a canvas or an object under
    // one.
    static View::StatisticsView& Build(Engine::SceneObject& parent, const DialogArt& art,
                                       Audio::AudioPlayer* audioPlayer);

private:
    static View::StatisticsView& BuildWired(Engine::SceneObject& parent, const DialogArt& art,
                                            Audio::AudioPlayer* audioPlayer);
};

} // namespace Stackfall::Dialogs
