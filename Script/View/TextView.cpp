// TextView: themed colour and localized text.
#include "Script/View/TextView.h"

#include "engine/ui/Label.h"

namespace Stackfall::View {

// Rewrites the label each frame, colour before text, so a switched theme or language appears
// without any notification; a label without a textID still gets its colour.
void TextView::Update() {
    if (!text)
        return;
    if (themeProvider)
        text->color = themeProvider->currentTheme.GetColor(colorName);
    if (!textID || textID->empty() || !localizationProvider)
        return;
    if (const auto& localization = localizationProvider->currentLocalization)
        text->text = localization->GetLocalizedTextForID(*textID);
}

} // namespace Stackfall::View
