// NewBestLine: shown with one menu of the alert dialog.
#include "Script/View/NewBestLine.h"

#include "Script/View/AlertView.h"
#include "engine/core/SceneObject.h"

namespace Stackfall::View {

void NewBestLine::Awake() {
    Object().SetActive(false);
}

void NewBestLine::ShowWithCurrentMenu() {
    if (!alertView)
        return;
    _menuVersion = alertView->MenuVersion();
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
