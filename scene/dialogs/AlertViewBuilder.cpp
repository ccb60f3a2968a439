// AlertViewBuilder: the alert dialog's objects.
#include "scene/dialogs/AlertViewBuilder.h"

#include "Script/Shared/PointerHandler.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/ImageView.h"
#include "scene/dialogs/DialogPanel.h"

#include "engine/render/BuiltinSprites.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/WidgetBuilder.h"

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using View::ThemeColorName;

namespace {

// The dialog is assembled in one pass: the shared panel comes first, then the view component, the
// button column under the title, and the references the view works with. Buttons are not created
// here; the view receives a template that makes one, hidden tick included, when it is run. All of
// this happens inside the scene's Build call, so the view wakes with its fields already set.
Ui::Rect& BuildButtonsContainer(Engine::SceneObject& dialog) {
    auto& rect = dialog.CreateChild("Buttons").AddComponent<Ui::Rect>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchor and pivot are both at the top, so the column grows downwards from below the title as
    // buttons are added. Its height starts at 0 and is fitted to the content.
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -DialogPanel::TitleBandHeight - 20};
    rect.sizeDelta = {AlertViewBuilder::ButtonSize.x, 0};
    auto& layout = rect.Object().AddComponent<Ui::VerticalLayout>();
    layout.spacing = AlertViewBuilder::ButtonSpacing;
    layout.childAlignment = Engine::TextAlign::UpperCenter;
    layout.controlChildWidth = true;
    layout.fitToContent = true;
    return rect;
}

// The tick of the current choice near the button's right edge, in the button's text colour,
// where a toggle that is on has its own.
void AddMark(Engine::SceneObject& button, const DialogArt& art) {
    auto& mark = Ui::WidgetBuilder(button, std::string(View::AlertButtonView::MarkName))
                     .Centred({AlertViewBuilder::ButtonSize.x / 2 - AlertViewBuilder::MarkInset, 0},
                              {AlertViewBuilder::MarkSize, AlertViewBuilder::MarkSize})
                     .AddImage(Engine::BuiltinSprites::Checkmark());
    mark.preserveAspect = true;
    // Keeps the tick from taking pointer hits meant for the button under it.
    mark.raycastTarget = false;
    mark.color = art.CurrentTheme().GetColor(ThemeColorName::ButtonTextColor);
    auto& themed = mark.Object().AddComponent<View::ImageView>();
    themed.themeProvider = art.themeProvider;
    themed.image = &mark;
    themed.colorName = ThemeColorName::ButtonTextColor;
    mark.Object().SetActive(false);
}

} // namespace

Engine::ObjectTemplate AlertViewBuilder::ButtonTemplate(const DialogArt& art) {
    // Captures a copy of the art, since the template is kept in the view and can run after the
    // caller's reference has gone.
    return {"AlertButton", [art](Engine::SceneObject& button) {
                button.AddComponent<Ui::Rect>().sizeDelta = ButtonSize;
                button.AddComponent<Ui::Button>();
                DialogPanel::AddButtonLook(button, art);
                AddMark(button, art);
                button.AddComponent<Shared::PointerHandler>();
                button.AddComponent<View::AlertButtonView>();
            }};
}

View::AlertView& AlertViewBuilder::Build(Engine::SceneObject& parent, const DialogArt& art) {
    // Set inside the callback, which has to have run by the time Build returns, as the pointer is
    // then dereferenced.
    View::AlertView* built = nullptr;
    // Wakes (and hides itself) once everything is wired.
    parent.GetScene().Build([&] { built = &BuildWired(parent, art); });
    return *built;
}

// To be called inside Scene::Build; otherwise the view could wake before the assignments below.
View::AlertView& AlertViewBuilder::BuildWired(Engine::SceneObject& parent, const DialogArt& art) {
    const DialogPanel::Parts panel = DialogPanel::Build(parent, "AlertView", PanelSize, art);
    auto& view = panel.root->AddComponent<View::AlertView>();
    view.titleText = panel.title;
    view.buttonsContainer = &BuildButtonsContainer(*panel.root);
    view.buttonPrefab = ButtonTemplate(art);
    view.localizationProvider = art.localizationProvider;
    view.star1 = art.stars[0];
    view.star2 = art.stars[1];
    view.star3 = art.stars[2];
    view.contentMargin = ContentMargin;
    // Distance from the button's right edge to the tick's inner edge: 36 + 44 / 2 = 58.
    view.markedTextInset = MarkInset + MarkSize / 2;
    return view;
}

} // namespace Stackfall::Dialogs
