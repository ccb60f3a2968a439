// PanelView: themed background colour.
#include "Script/View/PanelView.h"

#include "engine/ui/Image.h"

namespace Stackfall::View {

void PanelView::Update() {
    if (themeProvider && backgroundImage)
        backgroundImage->color = themeProvider->currentTheme.GetColor(backgroundColorName);
}

} // namespace Stackfall::View
