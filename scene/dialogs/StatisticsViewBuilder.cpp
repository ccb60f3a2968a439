// StatisticsViewBuilder: the STATISTICS screen's objects.
#include "scene/dialogs/StatisticsViewBuilder.h"

#include "Script/BestScores.h"
#include "Script/Model/TextID.h"
#include "Script/Shared/PointerHandler.h"
#include "Script/View/StatisticsView.h"
#include "scene/dialogs/DialogPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetBuilder.h"

#include <optional>
#include <string>
#include <string_view>

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using Engine::SceneObject;
using Engine::TextAlign;
using Engine::Vector2;
using Model::TextID;
using View::StatisticsView;
using View::ThemeColorName;

namespace {

using Builder = StatisticsViewBuilder;

// Top edges below the panel's top, heights and margins (reference pixels).
constexpr float TotalsTop = DialogPanel::TitleBandHeight;
// The totals take one row of 62 each: nine of them fill 558, and the caption starts 30 below the
// last one.
constexpr float CaptionTop =
    TotalsTop + float(StatisticsView::TotalCount) * Builder::TotalRowHeight + 30;
constexpr float CaptionHeight = 80;
constexpr float TableTop = CaptionTop + CaptionHeight + 10;
constexpr float CloseGap = 44; // between the table's last line and the close button
constexpr float CloseBottom = 60;
constexpr Vector2 CloseSize{720, 128};
// Leaves out the header and all the place rows, but keeps the gap that follows them. Below the
// table's top that is 44 + 128 + 60 = 232.
constexpr float HeightWithoutTable = TableTop + CloseGap + CloseSize.y + CloseBottom;

// A total's name takes the row's left part, its value the right part.
constexpr float TotalNameWidth = 560;
constexpr int TotalFontSize = 40;
constexpr int CaptionFontSize = 46;
constexpr int TableFontSize = 36;
constexpr int HeaderFontSize = 32;

// `header` is empty for a column without a caption; the header line then gets no cell there.
struct ColumnLook {
    const char* name;
    float width;
    std::optional<std::string_view> header;
};
// Across the row's width: the place, score, lines, level and date.
constexpr ColumnLook Columns[StatisticsView::ColumnCount] = {{"Rank", 80, std::nullopt},
                                                             {"Score", 220, TextID::Score},
                                                             {"Lines", 160, TextID::Lines},
                                                             {"Level", 160, TextID::Level},
                                                             {"Date", 220, TextID::Date}};
// The widths are repeated here as plain numbers, so a change to a column's width has to be made in
// both places.
static_assert(80 + 220 + 160 + 160 + 220 == Builder::RowWidth, "the columns fill the row");

// The order is that of `view.totals`: entry i names the row whose value label is stored at index
// i. Each ID also becomes part of its row's object name.
constexpr std::string_view TotalNames[StatisticsView::TotalCount] = {
    TextID::GamesPlayed, TextID::LinesCleared, TextID::BestScore,
    TextID::BestLevel,   TextID::Clears2,      TextID::Clears3,
    TextID::Clears4,     TextID::PiecesPlaced, TextID::TimePlayed};

// A row across the panel whose top edge is `top` below the panel's top, hanging from it.
SceneObject& RowFromTop(SceneObject& panel, std::string name, float top, float height) {
    // Anchor and pivot are both the middle of the top edge, so `top` turns into a negative y and
    // the row keeps its distance from the top when the panel's height changes.
    return Ui::WidgetBuilder(panel, std::move(name))
        .Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {Builder::RowWidth, height})
        .Object();
}

// A label over the part of `row` from `left` to `left + width`, as tall as the row.
Ui::Label& Cell(SceneObject& row, std::string name, float left, float width, int fontSize,
                TextAlign alignment, const DialogArt& art,
                std::optional<std::string_view> textID = {}) {
    // The anchors span the row's left edge from bottom to top, so a height of 0 means no
    // difference from the row's own height. The pivot on the left makes `left` the cell's left
    // edge.
    SceneObject& cell = Ui::WidgetBuilder(row, std::move(name))
                            .Place({0, 0}, {0, 1}, {0, 0.5f}, {left, 0}, {width, 0})
                            .Object();
    Ui::Label& label =
        DialogPanel::AddLabel(cell, art, ThemeColorName::MenuTextColor, fontSize, textID);
    label.alignment = alignment;
    return label;
}

// Row i starts i * 62 below the first. Only the value labels are stored in the view; the name
// labels get their text ID here and are not kept.
void BuildTotals(SceneObject& panel, const DialogArt& art, StatisticsView& view) {
    for (std::size_t i = 0; i < StatisticsView::TotalCount; ++i) {
        const std::string name(TotalNames[i]);
        SceneObject& row =
            RowFromTop(panel, "Total-" + name, TotalsTop + float(i) * Builder::TotalRowHeight,
                       Builder::TotalRowHeight);
        Cell(row, "Name", 0, TotalNameWidth, TotalFontSize, TextAlign::MiddleLeft, art,
             TotalNames[i]);
        // The value takes the remaining 840 - 560 = 280 and gets no text ID, since it has no fixed
        // text.
        view.totals[i] = &Cell(row, "Value", TotalNameWidth, Builder::RowWidth - TotalNameWidth,
                               TotalFontSize, TextAlign::MiddleRight, art);
        // Counts have no upper bound a column could be made for.
        view.totals[i]->shrinkToFit = true;
    }
}

// One line of the table: a cell per column, with the column's caption for the header.
StatisticsView::TableRow BuildTableLine(SceneObject& panel, std::string name, float top,
                                        int fontSize, bool header, const DialogArt& art) {
    StatisticsView::TableRow line;
    line.object = &RowFromTop(panel, std::move(name), top, Builder::TableRowHeight);
    float left = 0;
    for (std::size_t c = 0; c < StatisticsView::ColumnCount; ++c) {
        const ColumnLook& column = Columns[c];
        // Place rows never carry a caption, so their cells start without a text ID. In the header,
        // a column without one is skipped and its entry in `line.cells` stays as TableRow made it.
        const auto textID = header ? column.header : std::nullopt;
        if (!header || textID) {
            line.cells[c] = &Cell(*line.object, column.name, left, column.width, fontSize,
                                  TextAlign::MiddleCenter, art, textID);
            // Only the place rows shrink their text to fit; the header's captions keep their font
            // size.
            line.cells[c]->shrinkToFit = !header;
        }
        // Moves on even when the cell was skipped, so the header stays in line with the rows: the
        // columns start at 0, 80, 300, 460 and 620.
        left += column.width;
    }
    return line;
}

// Creates a line for every place up front, up to the capacity of the best scores. The panel is
// built without room for them, so the view has to add the height of the lines it shows.
void BuildTable(SceneObject& panel, const DialogArt& art, StatisticsView& view) {
    SceneObject& caption = RowFromTop(panel, "BestGames", CaptionTop, CaptionHeight);
    DialogPanel::AddLabel(caption, art, ThemeColorName::MenuTextColor, CaptionFontSize,
                          TextID::BestGames);

    // Only the header's object is kept, as its cells hold fixed captions.
    view.tableHeader =
        BuildTableLine(panel, "TableHeader", TableTop, HeaderFontSize, true, art).object;
    // The header takes the first line, so place 1 (i = 0) starts 54 below the table's top and
    // place 2 starts 108 below it.
    for (std::size_t i = 0; i < Model::BestScores::Capacity; ++i)
        view.tableRows.push_back(BuildTableLine(panel, "Best-" + std::to_string(i + 1),
                                                TableTop + float(i + 1) * Builder::TableRowHeight,
                                                TableFontSize, false, art));

    // Lies in the same place as the header, so the two are meant to be shown in turn, not
    // together.
    SceneObject& empty = RowFromTop(panel, "NoScoresYet", TableTop, Builder::TableRowHeight);
    DialogPanel::AddLabel(empty, art, ThemeColorName::MenuTextColor, TableFontSize,
                          TextID::NoScoresYet);
    view.noScoresLine = &empty;
}

// Anchored to the panel's bottom edge, unlike the rows, so it moves down as the panel grows and
// stays 60 above the edge.
Ui::Button& BuildCloseButton(SceneObject& panel, const DialogArt& art) {
    SceneObject& object = Ui::WidgetBuilder(panel, "CloseButton")
                              .Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, CloseBottom}, CloseSize)
                              .Object();
    auto& button = object.AddComponent<Ui::Button>();
    object.AddComponent<Shared::PointerHandler>();
    DialogPanel::AddButtonLook(object, art, TextID::Close);
    return button;
}

} // namespace

StatisticsView& StatisticsViewBuilder::Build(SceneObject& parent, const DialogArt& art,
                                             Audio::AudioPlayer* audioPlayer) {
    // Set by the callback, which must have run by the time the scene's Build returns, because the
    // pointer is dereferenced right after.
    StatisticsView* view = nullptr;
    // Wakes (and hides itself) once everything is wired.
    parent.GetScene().Build([&] { view = &BuildWired(parent, art, audioPlayer); });
    return *view;
}

StatisticsView& StatisticsViewBuilder::BuildWired(SceneObject& parent, const DialogArt& art,
                                                  Audio::AudioPlayer* audioPlayer) {
    const DialogPanel::Parts panel = DialogPanel::Build(
        parent, "StatisticsView", {PanelWidth, HeightWithoutTable}, art, TextID::Statistics);
    SceneObject& root = *panel.root;
    // The view comes before its contents because the helpers below write into its fields. That
    // works only while its waking is held back, so this function has to be called through Build.
    auto& view = root.AddComponent<StatisticsView>();
    BuildTotals(root, art, view);
    BuildTable(root, art, view);
    view.closeButton = &BuildCloseButton(root, art);
    view.panel = Ui::Rect::Of(root);
    // With the row height below, this is what the view needs to size the panel: a header and three
    // places, for example, take 4 * 54 = 216 more.
    view.heightWithoutTable = HeightWithoutTable;
    view.tableRowHeight = TableRowHeight;
    view.audioPlayer = audioPlayer;
    view.localizationProvider = art.localizationProvider;
    return view;
}

} // namespace Stackfall::Dialogs
