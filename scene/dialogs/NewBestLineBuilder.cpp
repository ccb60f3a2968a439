// NewBestLineBuilder: a themed label under the alert dialog's title.
#include "scene/dialogs/NewBestLineBuilder.h"

#include "Script/Model/TextID.h"
#include "Script/View/AlertView.h"
#include "Script/View/NewBestLine.h"
#include "scene/dialogs/DialogPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/WidgetBuilder.h"

namespace Stackfall::Dialogs {

View::NewBestLine& NewBestLineBuilder::Build(View::AlertView& alertView, const DialogArt& art) {
    View::NewBestLine* built = nullptr;
    alertView.Object().GetScene().Build([&] {
        Engine::Ui::WidgetBuilder widget(alertView.Object(), "NewBestLine");
        widget.Place({0, 1}, {1, 1}, {0.5f, 0}, {0, -DialogPanel::TitleBandHeight + BottomGap},
                     {-80, Height});
        DialogPanel::AddLabel(widget.Object(), art, View::ThemeColorName::GameLabelTextColor,
                              FontSize, Model::TextID::NewBest);
        built = &widget.Object().AddComponent<View::NewBestLine>();
        built->alertView = &alertView;
    });
    return *built;
}

} // namespace Stackfall::Dialogs
