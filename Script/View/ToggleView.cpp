// ToggleView: toggle state as themed colours, and its localized label.
#include "Script/View/ToggleView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Stackfall::View {

// Reads the toggle's state afresh each frame and paints the images and the label from it, then
// sets the label's text. Nothing is remembered between frames, so a flipped toggle, a new theme or
// another language shows at the next update. A missing theme provider skips the colours but not
// the text.
void ToggleView::Update() {
    if (!toggle)
        return;
    if (themeProvider)
        ApplyColors(toggle->IsOn(), themeProvider->currentTheme);
    ApplyText();
}

void ToggleView::ApplyColors(bool on, const Theme& theme) {
    if (backgroundImage)
        backgroundImage->color =
            on ? theme.toggleBackgroundColorSelected : theme.toggleBackgroundColor;
    if (borderImage)
        borderImage->color = on ? theme.toggleBorderColorSelected : theme.toggleBorderColor;
    if (iconImage)
        iconImage->color = on ? theme.toggleIconColorSelected : theme.toggleIconColor;
    if (label)
        label->color = on ? theme.toggleTextColorSelected : theme.toggleTextColor;
}

// The text is the same for both states; without a localization the label keeps what it has.
void ToggleView::ApplyText() {
    if (!label || !textID || textID->empty() || !localizationProvider)
        return;
    if (const auto& localization = localizationProvider->currentLocalization)
        label->text = localization->GetLocalizedTextForID(*textID);
}

} // namespace Stackfall::View
