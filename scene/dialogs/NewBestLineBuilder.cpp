// NewBestLineBuilder: a themed label under the alert dialog's title.
#include "scene/dialogs/NewBestLineBuilder.h"

#include "Script/View/AlertView.h"
#include "Script/View/NewBestLine.h"
#include "scene/dialogs/DialogPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetBuilder.h"

namespace Stackfall::Dialogs {

View::NewBestLine& NewBestLineBuilder::Build(View::AlertView& alertView, const DialogArt& art) {
    View::NewBestLine* built = nullptr;
    alertView.Object().GetScene().Build([&] {
        Engine::Ui::WidgetBuilder widget(alertView.Object(), "NewBestLine");
        widget.Place({0, 1}, {1, 1}, {0.5f, 0}, {0, -DialogPanel::TitleBandHeight + BottomGap},
                     {-80, Height});
        // The line writes its text itself: the words and the score.
        Engine::Ui::Label& label = DialogPanel::AddLabel(
            widget.Object(), art, View::ThemeColorName::GameLabelTextColor, FontSize, {});
        built = &widget.Object().AddComponent<View::NewBestLine>();
        built->alertView = &alertView;
        built->text = &label;
        built->localizationProvider = art.localizationProvider;
    });
    return *built;
}

} // namespace Stackfall::Dialogs
