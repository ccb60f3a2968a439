// HouseAdCardBuilder: the card's panel, rows and close button.
#include "scene/dialogs/HouseAdCardBuilder.h"

#include "Script/Model/TextID.h"
#include "Script/View/FocusRing.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/dialogs/DialogArt.h"
#include "scene/dialogs/DialogPanel.h"

#include <string>

namespace Stackfall::Dialogs {

namespace {

namespace Ui = Engine::Ui;
using Engine::Color;
using Model::TextID;

constexpr Color BackdropColor = Color::Hex(0x0B0E1A);
constexpr Color PanelColor = Color::Hex(0x1C2340);
constexpr Color TagColor = Color::Hex(0x8C96B8);
constexpr Color BodyColor = Color::Hex(0xD5DAEA);
constexpr Color CountdownColor = Color::Hex(0xFFD54A);
// Smaller than the menus' buttons: the card's close button is smaller too.
constexpr int CloseFontSize = 46;

// The lines of text across the panel: `top` reference pixels below the panel's top edge, as
// wide as the panel less `inset`.
struct TextRowLook {
    const char* name;
    float top, inset, height;
    int fontSize;
    bool bold;
    Color color;
};
constexpr TextRowLook TagRow{"Tag", 34, 80, 50, 32, true, TagColor};
constexpr TextRowLook HeadlineRow{"Headline", 790, 100, 190, 66, true, Color::White()};
constexpr TextRowLook BodyRow{"Body", 1000, 140, 170, 42, false, BodyColor};
constexpr TextRowLook CountdownRow{"Countdown", 1250, 80, 80, 54, true, CountdownColor};
constexpr TextRowLook HintRow{"Hint", 1350, 80, 60, 34, false, TagColor};

Ui::Label& TextRow(Engine::SceneObject& panel, const TextRowLook& look) {
    auto& label = Ui::WidgetBuilder(panel, look.name)
                      .Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -look.top}, {-look.inset, look.height})
                      .AddLabel(look.fontSize);
    label.bold = look.bold;
    label.color = look.color;
    return label;
}

Engine::Ads::HouseAdCardFace BuildFace(Engine::SceneObject& card, const std::string& tag,
                                       const std::string& close) {
    Engine::Ads::HouseAdCardFace face;
    auto& panel = Ui::WidgetBuilder(card, "Panel").Centred({0, -40}, {960, 1500}).Object();
    Ui::WidgetBuilder(panel).AddImage().color = PanelColor;
    TextRow(panel, TagRow).text = tag;

    face.picture = &Ui::WidgetBuilder(panel, "Picture")
                        .Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -110}, {860, 640})
                        .AddImage();
    face.picture->raycastTarget = false;
    face.headline = &TextRow(panel, HeadlineRow);
    face.body = &TextRow(panel, BodyRow);
    face.countdown = &TextRow(panel, CountdownRow);
    face.hint = &TextRow(panel, HintRow);

    // A dialog button as the menus draw it (the card has no theme of its own: the default
    // theme's colours), with the focus ring of the menus: Return, Space and the pad's A press it.
    auto& button = Ui::WidgetBuilder(card, std::string(Engine::Ads::HouseAdCard::CloseButtonName))
                       .Place({1, 1}, {1, 1}, {1, 1}, {-36, -36}, {300, 112})
                       .Object();
    button.AddComponent<Ui::Button>();
    Ui::Label& label = DialogPanel::AddButtonLook(button, DialogArt{}, {}, CloseFontSize);
    label.text = close;
    label.wrap = false;
    label.shrinkToFit = true; // a long word of another language
    View::FocusRing::Build(button);
    face.closeButton = &button;
    return face;
}

} // namespace

Engine::Ads::HouseAdCardLook HouseAdCardBuilder::Look(const Model::Localization& texts) {
    Engine::Ads::HouseAdCardLook look;
    look.build = [tag = texts.GetLocalizedTextForID(TextID::AdTag),
                  close = texts.GetLocalizedTextForID(TextID::Close)](Engine::SceneObject& card) {
        return BuildFace(card, tag, close);
    };
    look.backdropColor = BackdropColor;
    look.closeInText = texts.GetLocalizedTextForID(TextID::AdCloseIn);
    look.rewardInText = texts.GetLocalizedTextForID(TextID::AdRewardIn);
    look.noEarlyRewardText = texts.GetLocalizedTextForID(TextID::AdNoEarlyReward);
    return look;
}

} // namespace Stackfall::Dialogs
