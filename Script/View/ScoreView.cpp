// ScoreView: the score as text.
#include "Script/View/ScoreView.h"

#include "Script/Game.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Stackfall::View {

void ScoreView::RefreshScore() {
    if (!game || !game->Score || !scoreText)
        return;
    scoreText->text = fmt::format("{:0{}}", game->Score->Value, ScoreFormat.size());
}

} // namespace Stackfall::View
