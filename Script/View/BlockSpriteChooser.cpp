// BlockSpriteChooser: the settings' two looks into the views.
#include "Script/View/BlockSpriteChooser.h"

#include "Script/Model/Settings.h"
#include "Script/View/BoardView.h"
#include "Script/View/PieceView.h"

namespace Stackfall::View {

using Model::Settings;

// Turns two player settings into sprites for the views. Awake applies them at once, then
// subscribes so that each settings change runs Apply again.
void BlockSpriteChooser::Awake() {
    Apply();
    _settingsConnection = Engine::ScopedConnection(Settings::changedEvent,
                                                   Settings::changedEvent.Add([this] { Apply(); }));
}

void BlockSpriteChooser::Apply() {
    const bool patterns = Settings::BlockPatterns() && !patternBlocks.empty();
    // The remembered choice starts empty and so differs from both true and false, which makes the
    // first run hand over sprites.
    if (patterns != _patterns) {
        _patterns = patterns;
        const auto& blocks = patterns ? patternBlocks : plainBlocks;
        if (boardView)
            boardView->blockSprites = blocks;
        if (pieceView)
            pieceView->blockSprites = blocks;
    }
    // Without a contrast sprite the plain shadow is used even with the setting on.
    const bool contrast = Settings::HighContrastShadow() && contrastShadow;
    if (contrast != _contrast) {
        _contrast = contrast;
        if (boardView)
            boardView->shadowBlockSprite = contrast ? contrastShadow : plainShadow;
    }
}

} // namespace Stackfall::View
