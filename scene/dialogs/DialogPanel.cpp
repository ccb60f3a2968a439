// DialogPanel: backdrop, panel, rim and title.
#include "scene/dialogs/DialogPanel.h"

#include "Script/View/ImageView.h"
#include "Script/View/TextView.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using View::ThemeColorName;

namespace {

// Far enough past any panel's edge to cover the whole reference canvas.
constexpr float BackdropReach = 2000;

} // namespace

Ui::Image& DialogPanel::AddThemedFace(Ui::WidgetBuilder widget, const Engine::SpritePtr& sprite,
                                      const DialogArt& art, ThemeColorName colorName) {
    auto& image = widget.AddImage(sprite ? sprite : Engine::BuiltinSprites::UiBackground(),
                                  Ui::ImageType::Sliced);
    image.color = art.CurrentTheme().GetColor(colorName);
    image.raycastTarget = false;
    auto& themed = widget.Object().AddComponent<View::ImageView>();
    themed.themeProvider = art.themeProvider;
    themed.image = &image;
    themed.colorName = colorName;
    return image;
}

Ui::Label& DialogPanel::AddPlainLabel(Engine::SceneObject& object, int fontSize) {
    auto& label = object.AddComponent<Ui::Label>();
    label.fontSize = fontSize;
    label.bold = true;
    label.alignment = Engine::TextAlign::MiddleCenter;
    label.wrap = false;
    // A text of one line that is a little too long (a long word of another language) is drawn
    // a little smaller; TextFitTest keeps it from becoming small.
    label.shrinkToFit = true;
    label.raycastTarget = false;
    return label;
}

Ui::Label& DialogPanel::AddLabel(Engine::SceneObject& object, const DialogArt& art,
                                 ThemeColorName colorName, int fontSize,
                                 std::optional<std::string_view> textID) {
    Ui::Label& label = AddPlainLabel(object, fontSize);
    label.color = art.CurrentTheme().GetColor(colorName);
    if (textID)
        label.text = art.Text(*textID);
    auto& themed = object.AddComponent<View::TextView>();
    themed.themeProvider = art.themeProvider;
    themed.localizationProvider = art.localizationProvider;
    themed.text = &label;
    themed.colorName = colorName;
    if (textID)
        themed.textID = std::string(*textID);
    return label;
}

Ui::Label& DialogPanel::AddButtonLook(Engine::SceneObject& button, const DialogArt& art,
                                      std::optional<std::string_view> textID, int fontSize) {
    auto& rim = button.AddComponent<Ui::Image>();
    rim.sprite = Engine::BuiltinSprites::UiBackground();
    rim.type = Ui::ImageType::Sliced;
    Ui::Image& face = AddThemedFace(Ui::WidgetBuilder(button, "Face").Fill(ButtonRim), art.panel,
                                    art, ThemeColorName::ButtonBackgroundColor);
    auto& labelRect = button.CreateChild("Text").AddComponent<Ui::Rect>();
    labelRect.Stretch();
    Ui::Label& label =
        AddLabel(labelRect.Object(), art, ThemeColorName::ButtonTextColor, fontSize, textID);
    // A pressed or disabled button shows it on its face; the rim stays white.
    if (auto* control = button.GetComponent<Ui::Selectable>())
        control->targetGraphic = &face;
    return label;
}

DialogPanel::Parts DialogPanel::Build(Engine::SceneObject& parent, std::string name,
                                      Engine::Vector2 size, const DialogArt& art,
                                      std::optional<std::string_view> titleTextID) {
    auto& root = parent.CreateChild(std::move(name));
    auto& rect = root.AddComponent<Ui::Rect>();
    rect.sizeDelta = size;

    // The backdrop takes every press outside the panel, so nothing behind a dialog reacts.
    auto& backdropRect = root.CreateChild("Backdrop").AddComponent<Ui::Rect>();
    backdropRect.Stretch();
    backdropRect.SetOffsetMin({-BackdropReach, -BackdropReach});
    backdropRect.SetOffsetMax({BackdropReach, BackdropReach});
    auto& backdrop = backdropRect.Object().AddComponent<Ui::Image>();
    backdrop.sprite = Engine::BuiltinSprites::White();
    backdrop.color = Engine::Color::Black().WithAlpha(BackdropAlpha);
    backdropRect.Object().drawsStill = true;
    if (art.backdropSortingOrder)
        backdropRect.Object().AddComponent<Ui::Canvas>().sortingOrder = *art.backdropSortingOrder;

    AddThemedFace(Ui::WidgetBuilder(root, "Panel").Fill(), art.panel, art,
                  ThemeColorName::MenuBackgroundColor)
        .Object()
        .drawsStill = true;
    if (art.panelBorder) {
        Ui::Image& rim = AddThemedFace(Ui::WidgetBuilder(root, "PanelBorder").Fill(),
                                       art.panelBorder, art, ThemeColorName::MenuBorderColor);
        rim.fillCenter = false; // a rim: its middle is see-through
        rim.Object().drawsStill = true;
    }

    auto& titleObject = Ui::WidgetBuilder(root, "Title")
                            .Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-80, TitleBandHeight})
                            .Object();
    Ui::Label& title =
        AddLabel(titleObject, art, ThemeColorName::MenuTextColor, TitleFontSize, titleTextID);
    // A title too long for one line takes two: the band holds them.
    title.wrap = true;
    return {&root, &title};
}

} // namespace Stackfall::Dialogs
