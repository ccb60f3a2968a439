// SidePanel: rows of captions and values under the preview, from the panel's top edge down.
#include "scene/play/SidePanel.h"

#include "Script/Model/TextID.h"
#include "Script/View/BestScoreView.h"
#include "Script/View/LevelView.h"
#include "Script/View/PieceView.h"
#include "Script/View/ScoreView.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/play/BoardArea.h"
#include "scene/play/PlayWidgets.h"

#include <string_view>

namespace Stackfall {

using Engine::SceneObject;
using Engine::Ui::WidgetBuilder;
using View::ThemeColorName;

namespace {

// Stacks the side panel from its top edge down with one running offset. Build makes the themed
// panel and a face that fills it, then lets a Rows cursor place captions and values in turn; each
// placement moves the offset, so the order of the calls is the order on screen. The piece preview
// is placed by hand from that same offset. The views are attached along the way and handed back as
// plain pointers to components that sit on the scene objects.
constexpr int CaptionFontSize = 38;
constexpr int ValueFontSize = 46;

// Lays rows down the panel, each below the last.
class Rows {
public:
    Rows(const PlayWidgets& widgets, SceneObject& panel) : _widgets(widgets), _panel(panel) {}

    float Top() const { return _top; }
    void Skip(float height) { _top += height; }

    SceneObject& Row(const char* name, float height) {
        // Anchored across the whole top edge, so the width is given as a difference: 2 * 18 less
        // than the 312 of the panel leaves 276. The offset is negated because it counts downwards.
        auto& row =
            WidgetBuilder(_panel, name)
                .Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -_top}, {-2 * SidePanel::Padding, height})
                .Object();
        _top += height;
        return row;
    }

    void Caption(const char* name, std::string_view textID) {
        SceneObject& row = Row(name, SidePanel::CaptionHeight);
        _widgets.ThemedLabel(row, CaptionFontSize, ThemeColorName::GameLabelTextColor, textID);
        row.drawsStill = true; // its text changes with the language only
    }

    Engine::Ui::Label& Value(const char* name, ThemeColorName color) {
        // Row has already moved the offset past the value; the extra Padding parts this pair from
        // the next caption, while a caption and its own value touch.
        auto& label = _widgets.ThemedLabel(Row(name, SidePanel::ValueHeight), ValueFontSize, color);
        _top += SidePanel::Padding;
        return label;
    }

private:
    const PlayWidgets& _widgets;
    SceneObject& _panel;
    float _top = SidePanel::Padding;
};

} // namespace

SidePanel SidePanel::Build(const PlayWidgets& widgets, SceneObject& parent) {
    const auto& content = widgets.Content();
    SidePanel side;
    auto& panel = WidgetBuilder(parent, "SidePanel").Centred({}, {Width, Height}).Object();
    widgets.ThemedPanel(panel, ThemeColorName::PanelBackgroundColor,
                        ThemeColorName::PanelBorderColor);
    side.panel = &panel;
    // Over the whole face, so that the rows placed in it are placed as on the panel.
    auto& face = WidgetBuilder(panel, "Rows").Fill().Object();
    side.rows = &face;

    Rows rows(widgets, face);
    rows.Caption("NextLabel", Model::TextID::NextPiece);
    WidgetBuilder preview(face, "NextPiece");
    // The first caption ends at 18 + 56 = 74, so the centre of the 210 high preview lies 74 + 105
    // = 179 below the top edge.
    preview.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -(rows.Top() + PreviewHeight / 2)},
                  {Width - 2 * Padding, PreviewHeight});
    side.pieceView = &preview.Object().AddComponent<View::PieceView>();
    side.pieceView->blockPrefab = BoardArea::BlockTemplate();
    side.pieceView->blockSprites.assign(content.blocks.begin(), content.blocks.end());
    side.pieceView->container = &preview.GetRect();
    rows.Skip(PreviewHeight + Padding);

    rows.Caption("ScoreLabel", Model::TextID::Score);
    auto& score = rows.Value("ScoreValue", ThemeColorName::GameScoreTextColor);
    side.scoreView = &score.Object().AddComponent<View::ScoreView>();
    side.scoreView->scoreText = &score;

    rows.Caption("LevelLabel", Model::TextID::Level);
    auto& level = rows.Value("LevelValue", ThemeColorName::GameLevelTextColor);
    rows.Caption("LinesLabel", Model::TextID::Lines);
    auto& lines = rows.Value("LinesValue", ThemeColorName::GameLevelTextColor);
    // One view serves two rows: it sits on the level's object and also points to the lines label.
    side.levelView = &level.Object().AddComponent<View::LevelView>();
    side.levelView->levelText = &level;
    side.levelView->linesText = &lines;

    rows.Caption("BestLabel", Model::TextID::Best);
    auto& best = rows.Value("BestValue", ThemeColorName::GameScoreTextColor);
    side.bestScoreView = &best.Object().AddComponent<View::BestScoreView>();
    side.bestScoreView->bestText = &best;
    // The offset now stands at 74 + 210 + 18 + 4 * 140 = 862, which equals Height; a row added or
    // resized above needs the same change in that sum.
    return side;
}

} // namespace Stackfall
