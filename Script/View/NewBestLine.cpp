// NewBestLine: shown with one menu of the alert dialog.
#include "Script/View/NewBestLine.h"

#include "Script/Model/Localization.h"
#include "Script/Model/TextID.h"
#include "Script/View/AlertView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

#include <string>

namespace Stackfall::View {

// Ties the line to one menu of the alert dialog: showing it records the dialog's menu version, and
// the late update hides it once that version differs.
void NewBestLine::Awake() {
    Object().SetActive(false);
}

void NewBestLine::ShowWithCurrentMenu(std::int32_t score) {
    if (!alertView)
        return;
    // The menu must already be in the dialog when this is read; filling the dialog afterwards
    // would change the version, and LateUpdate would hide the line again.
    _menuVersion = alertView->MenuVersion();
    if (text) {
        const Model::Localization* texts =
            localizationProvider ? localizationProvider->currentLocalization.get() : nullptr;
        const std::string headline =
            texts ? texts->GetLocalizedTextForID(Model::TextID::NewBest) : "NEW BEST SCORE!";
        text->text = headline + " " + std::to_string(score);
    }
    Object().SetActive(true);
}

bool NewBestLine::Shown() const {
    return Object().ActiveInHierarchy();
}

void NewBestLine::LateUpdate() {
    if (!alertView || alertView->MenuVersion() != _menuVersion)
        Object().SetActive(false);
}

} // namespace Stackfall::View
