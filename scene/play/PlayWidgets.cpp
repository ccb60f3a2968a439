// PlayWidgets: themed looks built with the widget builder.
#include "scene/play/PlayWidgets.h"

#include "Script/View/ImageView.h"
#include "Script/View/PanelView.h"
#include "Script/View/TextView.h"
#include "engine/ui/WidgetBuilder.h"

#include <string>
#include <utility>

namespace Stackfall {

using Engine::SceneObject;
using Engine::Ui::ImageType;
using Engine::Ui::WidgetBuilder;
using View::ThemeColorName;

namespace {
// The icon's share of a round button's width.
constexpr float IconFraction = 0.56f;
} // namespace

// The colour is not set here: a view added to the image's own object gets the provider, the image
// and the colour name. Each call adds another view, so call it once per image. The same image
// comes back so that a caller can go on setting it up in one expression.
Engine::Ui::Image& PlayWidgets::Themed(Engine::Ui::Image& image, ThemeColorName color) const {
    auto& view = image.Object().AddComponent<View::ImageView>();
    // The view keeps the provider's address, so the shared resources must outlive the widget.
    view.themeProvider = &_resources.themeProvider;
    view.image = &image;
    view.colorName = color;
    return image;
}

// The face is an image on the object itself, coloured through a PanelView; the rim is a child that
// fills it, coloured through Themed.
void PlayWidgets::ThemedPanel(SceneObject& object, ThemeColorName face, ThemeColorName rim) const {
    auto& image = WidgetBuilder(object).AddImage(_content.panel, ImageType::Sliced);
    image.raycastTarget = false;
    object.drawsStill = true;
    auto& panel = object.AddComponent<View::PanelView>();
    panel.themeProvider = &_resources.themeProvider;
    panel.backgroundImage = &image;
    panel.backgroundColorName = face;
    auto& border =
        WidgetBuilder(object, "Border").Fill().AddImage(_content.panelBorder, ImageType::Sliced);
    Themed(border, rim).raycastTarget = false;
    border.fillCenter = false; // a rim: its middle is see-through
    border.Object().drawsStill = true;
}

Engine::Ui::Label& PlayWidgets::ThemedLabel(SceneObject& object, int fontSize, ThemeColorName color,
                                            std::optional<std::string_view> textID) const {
    auto& label = WidgetBuilder(object).AddLabel(fontSize);
    label.wrap = false;
    label.bold = true;
    auto& view = object.AddComponent<View::TextView>();
    view.themeProvider = &_resources.themeProvider;
    view.localizationProvider = &_resources.localizationProvider;
    view.text = &label;
    view.colorName = color;
    // Without an identifier the view keeps its default textID, and only the provider, label and
    // colour are set.
    if (textID)
        view.textID = std::string(*textID);
    return label;
}

// The face goes on the button object, the ring and icon on children. The ring is looked up by its
// name at the end, so the two "Ring" strings must stay the same.
void PlayWidgets::RoundButtonLook(SceneObject& button, Engine::SpritePtr icon, ThemeColorName face,
                                  ThemeColorName ring, ThemeColorName iconColor) const {
    Themed(WidgetBuilder(button).AddImage(_content.buttonFace), face);
    Themed(WidgetBuilder(button, "Ring").Fill().AddImage(_content.buttonRing), ring).raycastTarget =
        false;
    // The icon's anchors are centred: 0.5 - 0.28 = 0.22 to 0.5 + 0.28 = 0.78, so a 196-pixel
    // button gets an icon box about 110 pixels wide.
    constexpr float low = 0.5f - IconFraction / 2, high = 0.5f + IconFraction / 2;
    auto& image = Themed(
        WidgetBuilder(button, "Icon").Span({low, low}, {high, high}).AddImage(std::move(icon)),
        iconColor);
    image.preserveAspect = true;
    // Ring and icon both give up pointer hits, leaving them to the face on the button object.
    image.raycastTarget = false;
    // Still but while pressed: the window keeps the buttons with the backdrop.
    for (SceneObject* part : {&button, &image.Object(), button.FindChild("Ring")})
        part->drawsStill = true;
}

} // namespace Stackfall
