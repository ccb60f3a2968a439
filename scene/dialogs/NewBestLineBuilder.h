// NewBestLineBuilder: the new-best line of the alert dialog, in the lower part of its title
// band, where a one-line title leaves room and the choices below keep their place.
#pragma once

#include "scene/dialogs/DialogArt.h"

namespace Stackfall::View {
class AlertView;
class NewBestLine;
} // namespace Stackfall::View

namespace Stackfall::Dialogs {

class NewBestLineBuilder {
public:
    // Reference pixels.
    static constexpr float Height = 56;
    static constexpr float BottomGap = 4;
    static constexpr int FontSize = 42;

    NewBestLineBuilder() = delete;

    static View::NewBestLine& Build(View::AlertView& alertView, const DialogArt& art);
};

} // namespace Stackfall::Dialogs
