// ImageView: themed image colour.
#include "Script/View/ImageView.h"

#include "engine/ui/Image.h"

namespace Stackfall::View {

void ImageView::Update() {
    if (themeProvider && image)
        image->color = themeProvider->currentTheme.GetColor(colorName);
}

} // namespace Stackfall::View
