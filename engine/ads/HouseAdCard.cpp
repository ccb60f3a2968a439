// The house advertisement card: its objects, its countdown and its closing rules.
//
// Sections: building; showing and closing; every frame; the picture.
#include "engine/ads/HouseAdCard.h"

#include "engine/ads/LocalAdService.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

namespace Engine::Ads {
namespace {

using Ui::Image;
using Ui::Label;
using Ui::Rect;

constexpr Color BackdropColor = Color::Hex(0x0B0E1A);
constexpr Color PanelColor = Color::Hex(0x1C2340);
constexpr Color TagColor = Color::Hex(0x8C96B8);
constexpr Color BodyColor = Color::Hex(0xD5DAEA);
constexpr Color CountdownColor = Color::Hex(0xFFD54A);
constexpr Color CloseColor = Color::Hex(0xF4F4F4);
constexpr Color CloseTextColor = Color::Hex(0x141828);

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

} // namespace

// ---- Building ----

void HouseAdCard::Awake() {
    Object().AddComponent<Ui::Canvas>().sortingOrder = SortingOrder;
    Build();
}

void HouseAdCard::Build() {
    _card = &Ui::WidgetBuilder(Object(), std::string(CardName)).Fill().Object();

    auto backdrop = Ui::WidgetBuilder(*_card, "Backdrop").Fill();
    _backdrop = &backdrop.GetRect();
    backdrop.AddImage().color = BackdropColor; // takes every press

    auto& panel = Ui::WidgetBuilder(*_card, "Panel").Centred({0, -40}, {960, 1500}).Object();
    Ui::WidgetBuilder(panel).AddImage().color = PanelColor;
    auto textRow = [&panel](const TextRowLook& look) -> Label& {
        auto& label = Ui::WidgetBuilder(panel, look.name)
                          .Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -look.top}, {-look.inset, look.height})
                          .AddLabel(look.fontSize);
        label.bold = look.bold;
        label.color = look.color;
        return label;
    };
    textRow(TagRow).text = "ADVERTISEMENT  ·  STACKFALL";

    _picture = &Ui::WidgetBuilder(panel, "Picture")
                    .Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -110}, {860, 640})
                    .AddImage();
    _picture->raycastTarget = false;

    _headline = &textRow(HeadlineRow);
    _body = &textRow(BodyRow);
    _countdown = &textRow(CountdownRow);
    _hint = &textRow(HintRow);

    auto close = Ui::WidgetBuilder(*_card, std::string(CloseButtonName))
                     .Place({1, 1}, {1, 1}, {1, 1}, {-36, -36}, {300, 112});
    close.AddImage().color = CloseColor;
    close.Object().AddComponent<Ui::Button>().onClick.Add([this] { Close(); });
    auto& label = Ui::WidgetBuilder(close.Object(), "Label").Fill().AddLabel(46);
    label.text = std::string(CloseText);
    label.bold = true;
    label.color = CloseTextColor;
    label.wrap = false;
    _closeButton = &close.Object();

    _card->SetActive(false);
}

// ---- Showing and closing ----

void HouseAdCard::Present(std::shared_ptr<Ad> ad, const HouseAd& creative) {
    if (!ad || IsShowing() || !_card)
        return;
    _ad = std::move(ad);
    _shownAt = Time::Now();
    _shownFrame = Time::FrameCount();
    _headline->text = creative.headline;
    _body->text = creative.body;
    _picture->sprite = PictureFor(creative);
    _hint->text = _ad->Format() == AdFormat::Rewarded ? "Close early and there is no reward" : "";
    RefreshCountdown();
    CoverWindow();
    _card->SetActive(true);
    auto keepAlive = _ad;
    keepAlive->NotifyOpened();
}

bool HouseAdCard::CloseAvailable() const {
    if (!_ad)
        return false;
    if (_ad->Format() == AdFormat::Rewarded)
        return true;
    return Time::Now() - _shownAt >= interstitialCloseSeconds;
}

void HouseAdCard::Close() {
    if (CloseAvailable())
        Finish();
}

void HouseAdCard::Finish() {
    std::shared_ptr<Ad> ad = std::move(_ad);
    _ad = nullptr;
    if (_card)
        _card->SetActive(false);
    if (ad)
        ad->NotifyClosed();
}

const std::string& HouseAdCard::HeadlineText() const {
    return _headline->text;
}

const std::string& HouseAdCard::CountdownText() const {
    return _countdown->text;
}

void HouseAdCard::OnDestroy() {
    _ad = nullptr; // the program is ending: nobody is left to hear of it
}

// ---- Every frame ----

void HouseAdCard::Update() {
    if (auto owner = service.lock())
        owner->Tick();
    if (!_ad)
        return;
    if (_ad->Format() == AdFormat::Rewarded && Time::Now() - _shownAt >= rewardedSeconds) {
        auto ad = _ad;
        ad->NotifyRewardEarned({"reward", 1});
        Finish();
        return;
    }
    // The key that brought the card up (Enter on a dialog button) must not close it again.
    const Ui::FocusCommand command = Ui::FocusNavigator::ReadCommand(true);
    if (Time::FrameCount() > _shownFrame &&
        (command == Ui::FocusCommand::Back || command == Ui::FocusCommand::Confirm))
        Close();
    RefreshCountdown();
}

void HouseAdCard::LateUpdate() {
    if (_ad)
        CoverWindow();
}

void HouseAdCard::RefreshCountdown() {
    if (!_ad)
        return;
    const double elapsed = Time::Now() - _shownAt;
    const bool rewarded = _ad->Format() == AdFormat::Rewarded;
    const double left = (rewarded ? rewardedSeconds : interstitialCloseSeconds) - elapsed;
    const int seconds = std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
    if (rewarded)
        _countdown->text = fmt::format("Reward in {}", seconds);
    else
        _countdown->text = seconds > 0 ? fmt::format("You can close this in {}", seconds) : "";
    _closeButton->SetActive(CloseAvailable());
}

// The canvas is a portrait reference area fitted into the window; the backdrop reaches past
// it to the window's edges.
void HouseAdCard::CoverWindow() {
    auto* canvas = Object().GetComponent<Ui::Canvas>();
    if (!canvas || !_backdrop)
        return;
    const float scale = canvas->ScaleFactor();
    if (scale <= 0)
        return;
    const Vector2 window = GetScene().GetBackend().ScreenSize() / scale;
    const Vector2 extra{std::max(0.0f, (window.x - Ui::Canvas::ReferenceSize.x) / 2) + 2,
                        std::max(0.0f, (window.y - Ui::Canvas::ReferenceSize.y) / 2) + 2};
    _backdrop->SetOffsetMin({-extra.x, -extra.y});
    _backdrop->SetOffsetMax(extra);
}

// ---- The picture ----

// Without a picture of its own, a house advertisement gets a little scene in its colours: a
// sky over a stack of blocks, with a piece on its way down.
SpritePtr HouseAdCard::PictureFor(const HouseAd& creative) {
    if (creative.picture)
        return std::make_shared<Sprite>(creative.picture);
    if (auto found = _pictures.find(creative.headline); found != _pictures.end())
        return found->second;
    constexpr int Width = 172, Height = 128, Cell = 12;
    auto texture = std::make_shared<Texture>(Width, Height, "house-ad-picture");
    auto toPixel = [](Color c) {
        auto channel = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        return Rgba8{channel(c.r), channel(c.g), channel(c.b), 255};
    };
    for (int y = 0; y < Height; ++y) {
        const Rgba8 row = toPixel(Color::Lerp(creative.skyColor, creative.groundColor,
                                              static_cast<float>(y) / (Height - 1)));
        for (int x = 0; x < Width; ++x)
            texture->At(x, y) = row;
    }
    const Rgba8 block = toPixel(Color::Lerp(creative.skyColor, Color::White(), 0.45f));
    auto fillCell = [&](int column, int rowFromBottom) {
        const int x0 = 2 + column * (Cell + 2);
        const int y0 = Height - 2 - (rowFromBottom + 1) * (Cell + 2);
        for (int y = y0; y < y0 + Cell; ++y)
            for (int x = x0; x < x0 + Cell && x < Width; ++x)
                if (y >= 0)
                    texture->At(x, y) = block;
    };
    constexpr int Stack[] = {3, 2, 2, 4, 1, 0, 2, 3, 3, 1, 2, 4};
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < Stack[column]; ++row)
            fillCell(column, row);
    constexpr std::pair<int, int> Piece[] = {{5, 6}, {4, 7}, {5, 7}, {6, 7}};
    for (auto [column, row] : Piece)
        fillCell(column, row);
    texture->MarkChanged();
    auto sprite = std::make_shared<Sprite>(texture);
    _pictures.emplace(creative.headline, sprite);
    return sprite;
}

} // namespace Engine::Ads
