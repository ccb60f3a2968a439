// LevelView: level and lines as text.
#include "Script/View/LevelView.h"

#include "Script/Game.h"
#include "engine/ui/Label.h"

#include <string>

namespace Stackfall::View {

void LevelView::RefreshLevel() {
    if (!game || !game->Level || !levelText || !linesText)
        return;
    levelText->text = std::to_string(game->Level->Number());
    linesText->text = std::to_string(game->Level->Lines);
}

} // namespace Stackfall::View
