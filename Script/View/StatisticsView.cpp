// StatisticsView: filling in the totals and the best games, and closing.
#include "Script/View/StatisticsView.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/Model/LocalizationProvider.h"
#include "Script/Model/StatsFormat.h"
#include "Script/Model/TextID.h"
#include "Script/Shared/PointerHandler.h"
#include "Script/StatsRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include <fmt/format.h>

#include <string>

namespace Stackfall::View {

namespace {

// Awake wires the close button once and leaves the screen hidden; the filling is done by OnShow,
// which writes the totals, then the table, and sizes the panel from the line count that FillTable
// returns. The fillers read the recorder and push text into the scene's labels through SetText,
// which lets a label be absent. The navigation methods at the end offer the close button as the
// one control.
void SetText(Engine::Ui::Label* label, std::string text) {
    if (label)
        label->text = std::move(text);
}

} // namespace

void StatisticsView::Awake() {
    if (closeButton) {
        // Closing waits for the full click, while the sound below belongs to the press.
        closeButton->onClick.Add([this] { Close(); });
        if (auto* handler = closeButton->Object().GetComponent<Shared::PointerHandler>())
            handler->onPointerDown.Add([this] {
                // Checked at the press, not while wiring, so the player may also be set after
                // Awake.
                if (audioPlayer)
                    audioPlayer->PlayResumeClip();
            });
    }
    Hide();
}

void StatisticsView::OnShow() {
    FillTotals();
    // Filled before the panel is sized, as the height depends on the result: with
    // heightWithoutTable 200, tableRowHeight 30 and three games shown, four lines make 320.
    const std::size_t lines = FillTable();
    if (panel)
        panel->sizeDelta.y = heightWithoutTable + float(lines) * tableRowHeight;
}

// Without a recorder the labels keep the text they already have.
void StatisticsView::FillTotals() const {
    if (!stats)
        return;
    const Model::StatsTotals& t = stats->Totals();
    // The order must follow the Total enumeration, because the loop pairs counts[i] with
    // totals[i]. A list left one short would still compile and show 0 in the last place.
    const std::array<std::int32_t, TotalCount> counts = {stats->Data().totalGamesPlayed,
                                                         t.totalLines,
                                                         t.bestScore,
                                                         t.bestLevel,
                                                         t.clears2,
                                                         t.clears3,
                                                         t.clears4,
                                                         t.piecesPlaced,
                                                         t.secondsPlayed};
    for (std::size_t i = 0; i < TotalCount; ++i)
        SetText(totals[i], i == TimePlayed ? Model::StatsFormat::PlayTime(counts[i])
                                           : fmt::format("{}", counts[i]));
}

std::size_t StatisticsView::FillTable() const {
    // The running game counts, as it does in the best score above.
    const Model::BestScores best = stats ? stats->BestWithRunningGame() : Model::BestScores{};
    // This may refer into best, so best has to stay a named local for as long as the loop runs.
    const auto& entries = best.Entries();
    std::string pattern = "YYYY-MM-DD";
    // Without a localization the year-month-day pattern above stays in force.
    if (localizationProvider && localizationProvider->currentLocalization)
        pattern = localizationProvider->currentLocalization->GetLocalizedTextForID(
            Model::TextID::DateFormat);
    // Visits the unused rows too, so that a row shown at an earlier opening is hidden when there
    // are now fewer entries. Entries beyond the last row are not shown.
    for (std::size_t i = 0; i < tableRows.size(); ++i) {
        const TableRow& row = tableRows[i];
        const bool shown = i < entries.size();
        if (row.object)
            row.object->SetActive(shown);
        // Past this point i is a valid index into entries.
        if (!shown)
            continue;
        const Model::BestScoreEntry& entry = entries[i];
        SetText(row.cells[Rank], fmt::format("{}.", i + 1));
        SetText(row.cells[Score], fmt::format("{}", entry.score));
        SetText(row.cells[Lines], fmt::format("{}", entry.lines));
        SetText(row.cells[Level], fmt::format("{}", entry.level));
        SetText(row.cells[Date], Model::StatsFormat::ShortDate(entry.date, pattern));
    }
    // A table without rows counts as empty as well, so the header does not stand over nothing.
    const bool empty = entries.empty() || tableRows.empty();
    if (tableHeader)
        tableHeader->SetActive(!empty);
    if (noScoresLine)
        noScoresLine->SetActive(empty);
    // One line for the header or the message, plus the rows shown: 12 entries in 10 rows give 11,
    // no entries give 1.
    return empty ? 1 : 1 + std::min(entries.size(), tableRows.size());
}

// Also false while a parent object is inactive, even if this one is not.
bool StatisticsView::IsOpen() const {
    return Object().ActiveInHierarchy();
}

void StatisticsView::AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const {
    controls.push_back(closeButton);
}

Engine::Ui::Selectable* StatisticsView::ClosingControl() const {
    return closeButton;
}

} // namespace Stackfall::View
