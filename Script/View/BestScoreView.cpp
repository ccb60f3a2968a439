// BestScoreView: the best score as text.
#include "Script/View/BestScoreView.h"

#include "Script/StatsRecorder.h"
#include "Script/View/ScoreView.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace Stackfall::View {

// Polls the best score each frame and writes it at the first chance, even when it is 0, then on
// each change.
void BestScoreView::Update() {
    if (!stats || !bestText)
        return;
    const std::int32_t best = stats->Totals().bestScore;
    if (_shown == best)
        return;
    _shown = best;
    // With a four-character ScoreFormat, 57 becomes 0057; longer numbers are not cut.
    bestText->text = fmt::format("{:0{}}", best, ScoreView::ScoreFormat.size());
}

} // namespace Stackfall::View
