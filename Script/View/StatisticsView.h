// StatisticsView: the STATISTICS screen opened from the pause menu: the player's totals (games
// played, lines cleared, best score and level, clears of 2, 3 and 4 rows at once, pieces
// placed, time played) and the table of the best games (score, lines, level, date), or a line
// saying there are none yet. The panel is as tall as the rows it shows. Its objects are the
// scene's; this class fills them in each time it opens and closes by its close button, which
// the DialogNavigator presses for Escape and the pad's B.
#pragma once

#include "Script/View/INavigableDialog.h"
#include "Script/View/ModalView.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine::Ui {
class Button;
class Label;
class Rect;
} // namespace Engine::Ui

namespace Stackfall {
class StatsRecorder;
}

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::Model {
struct LocalizationProvider;
}

namespace Stackfall::View {

class StatisticsView : public ModalView, public INavigableDialog {
public:
    // The totals, in the order shown.
    enum Total : std::size_t {
        GamesPlayed,
        LinesCleared,
        BestScore,
        BestLevel,
        Clears2,
        Clears3,
        Clears4,
        PiecesPlaced,
        TimePlayed,
        TotalCount
    };
    // The table's columns.
    enum Column : std::size_t { Rank, Score, Lines, Level, Date, ColumnCount };
    struct TableRow {
        Engine::SceneObject* object = nullptr;
        std::array<Engine::Ui::Label*, ColumnCount> cells{};
    };

    // Scene configuration. A missing label or row is skipped.
    const StatsRecorder* stats = nullptr;
    std::array<Engine::Ui::Label*, TotalCount> totals{};
    // The column captions, shown over a table with entries.
    Engine::SceneObject* tableHeader = nullptr;
    // Best first, one per place in the table.
    std::vector<TableRow> tableRows;
    // Shown instead of the header and the rows while the table is empty.
    Engine::SceneObject* noScoresLine = nullptr;
    // The panel's height is heightWithoutTable plus tableRowHeight for each line the table
    // takes (the header and its entries, or the empty table's line).
    Engine::Ui::Rect* panel = nullptr;
    float heightWithoutTable = 0;
    float tableRowHeight = 0;
    // Its object also carries a PointerHandler, which plays the resume sound on the press.
    Engine::Ui::Button* closeButton = nullptr;
    Audio::AudioPlayer* audioPlayer = nullptr;
    // The date's pattern comes from the localization in use.
    Model::LocalizationProvider* localizationProvider = nullptr;

    // Wires the close button; the screen ends hidden.
    void Awake() override;

    bool IsOpen() const override;
    void AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const override;
    Engine::Ui::Selectable* ClosingControl() const override;

private:
    void OnShow() override;
    void FillTotals() const;
    // Returns how many lines the table takes.
    std::size_t FillTable() const;
};

} // namespace Stackfall::View
