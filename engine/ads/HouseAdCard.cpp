// The house advertisement card: its objects, its countdown and its closing rules.
//
// Sections: building; showing and closing; every frame; the picture.
#include "engine/ads/HouseAdCard.h"

#include "engine/ads/LocalAdService.h"
#include "engine/core/SceneTree.h"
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
#include <utility>

namespace Engine::Ads {
namespace {

// "{0}" in `text` replaced by `seconds` (a text without it is shown as it is).
std::string WithSeconds(const std::string& text, int seconds) {
    std::string out = text;
    // Replaces the first "{0}" and no later one; 3 is the length of that mark. "Close in {0}" with
    // 3 becomes "Close in 3".
    if (const auto at = out.find("{0}"); at != std::string::npos)
        out.replace(at, 3, std::to_string(seconds));
    return out;
}

} // namespace

// ---- Building ----

void HouseAdCard::Awake() {
    Object().AddComponent<Ui::Canvas>().sortingOrder = SortingOrder;
    Build();
}

// Runs once, from Awake. The objects made here are reused for every advertisement, so Present must
// set or clear each part again.
void HouseAdCard::Build() {
    _card = &Ui::WidgetBuilder(Object(), std::string(CardName)).Fill().Object();

    auto backdrop = Ui::WidgetBuilder(*_card, "Backdrop").Fill();
    _backdrop = &backdrop.GetRect();
    backdrop.AddImage().color = look.backdropColor; // takes every press

    _face = look.build ? look.build(*_card) : BuildBareFace(*_card);
    if (_face.closeButton) {
        // A face may bring its own button or just an object; either way the press goes through
        // Close and so obeys CloseAvailable.
        auto* button = _face.closeButton->GetComponent<Ui::Button>();
        if (!button)
            button = &_face.closeButton->AddComponent<Ui::Button>();
        button->onClick.Add([this] { Close(); });
    }
    _card->SetActive(false);
}

// For a program that gives no face of its own: the texts in a column and a close button.
HouseAdCardFace HouseAdCard::BuildBareFace(SceneObject& card) {
    HouseAdCardFace face;
    // The spans are fractions of the card, with top above bottom: the headline takes the band from
    // 0.42 to 0.5 of the height and the middle 80% of the width.
    auto row = [&card](const char* name, float top, float bottom, int fontSize) {
        auto& label =
            Ui::WidgetBuilder(card, name).Span({0.1f, bottom}, {0.9f, top}).AddLabel(fontSize);
        label.color = Color::White();
        return &label;
    };
    face.picture =
        &Ui::WidgetBuilder(card, "Picture").Span({0.1f, 0.55f}, {0.9f, 0.85f}).AddImage();
    face.picture->raycastTarget = false;
    face.headline = row("Headline", 0.5f, 0.42f, 60);
    face.body = row("Body", 0.42f, 0.32f, 40);
    face.countdown = row("Countdown", 0.25f, 0.2f, 48);
    face.hint = row("Hint", 0.2f, 0.16f, 32);
    auto close = Ui::WidgetBuilder(card, std::string(CloseButtonName))
                     .Place({1, 1}, {1, 1}, {1, 1}, {-36, -36}, {112, 112});
    close.AddImage().color = Color::White();
    auto& label = Ui::WidgetBuilder(close.Object(), "Label").Fill().AddLabel(56);
    label.text = std::string(1, 'X'); // gcc 12 at -O3 misreads a literal here (-Wrestrict)
    label.color = Color::Black();
    face.closeButton = &close.Object();
    return face;
}

// ---- Showing and closing ----

void HouseAdCard::Present(std::shared_ptr<Ad> ad, const HouseAd& creative) {
    // A null advertisement, a card already up or a call before Awake is ignored, and the
    // advertisement gets no notification from here.
    if (!ad || IsShowing() || !_card)
        return;
    _ad = std::move(ad);
    _shownAt = Time::Now();
    _shownFrame = Time::FrameCount();
    const bool rewarded = _ad->Format() == AdFormat::Rewarded;
    if (_face.headline)
        _face.headline->text = creative.headline;
    if (_face.body)
        _face.body->text = creative.body;
    if (_face.picture) {
        _face.picture->sprite = PictureFor(creative);
        _face.picture->Object().SetActive(static_cast<bool>(_face.picture->sprite));
    }
    if (_face.hint)
        _face.hint->text = rewarded ? look.noEarlyRewardText : std::string();
    // No real count is negative, so -1 forces RefreshCountdown to write the text even if the last
    // card ended on the same number.
    _countdownShown = -1;
    RefreshCountdown();
    CoverWindow();
    _card->SetActive(true);
    // NotifyOpened comes last, when the card is fully set up, because a handler may call Close.
    // That empties _ad, and the local copy keeps the advertisement alive until the call returns.
    auto keepAlive = _ad;
    keepAlive->NotifyOpened();
}

// With the default 3 seconds an interstitial refuses at 2.9 and agrees from 3.0. With no card up
// the answer is false.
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

// Closes without asking CloseAvailable. The card is hidden and _ad emptied before NotifyClosed, so
// a handler sees IsShowing() false and can present the next advertisement at once. A second call
// finds no advertisement and notifies nobody.
void HouseAdCard::Finish() {
    std::shared_ptr<Ad> ad = std::move(_ad);
    _ad = nullptr;
    if (_card)
        _card->SetActive(false);
    if (ad)
        ad->NotifyClosed();
}

const std::string& HouseAdCard::HeadlineText() const {
    // The result is a reference, so a face without this label needs an empty string that outlives
    // the call.
    static const std::string none;
    return _face.headline ? _face.headline->text : none;
}

const std::string& HouseAdCard::CountdownText() const {
    static const std::string none;
    return _face.countdown ? _face.countdown->text : none;
}

void HouseAdCard::OnDestroy() {
    _ad = nullptr; // the program is ending: nobody is left to hear of it
}

// ---- Every frame ----

void HouseAdCard::Update() {
    // Comes before the test of _ad, so loads complete whether or not a card is up.
    if (auto owner = service.lock())
        owner->Tick();
    if (!_ad)
        return;
    if (_ad->Format() == AdFormat::Rewarded && Time::Now() - _shownAt >= rewardedSeconds) {
        auto ad = _ad;
        // The reward must be reported before Finish: once the advertisement is closed,
        // NotifyRewardEarned drops it.
        ad->NotifyRewardEarned({"reward", 1});
        Finish();
        return;
    }
    // The key that brought the card up (Enter on a dialog button) must not close it again.
    const Ui::FocusCommand command = Ui::FocusNavigator::ReadCommand(true);
    if (Time::FrameCount() > _shownFrame &&
        (command == Ui::FocusCommand::Back || command == Ui::FocusCommand::Confirm))
        Close();
    // Harmless after a Close above, since it returns at once when _ad is empty.
    RefreshCountdown();
}

// Repeated each frame while a card is up, so the backdrop follows a change of window size.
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
    // Rounds up, so 2.8 seconds left reads 3 and 0 appears when the time is over. The 1e-9 absorbs
    // rounding error: 2.0000000001 would otherwise read 3 instead of 2. Past the end, max holds it
    // at 0.
    const int seconds = std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
    if (_face.countdown && seconds != _countdownShown) {
        if (rewarded)
            _face.countdown->text = WithSeconds(look.rewardInText, seconds);
        else
            _face.countdown->text = seconds > 0 ? WithSeconds(look.closeInText, seconds) : "";
    }
    _countdownShown = seconds;
    // Done on every refresh, not just when the number changes. A rewarded card shows its button
    // from the start, an interstitial when its wait is over.
    if (_face.closeButton)
        _face.closeButton->SetActive(CloseAvailable());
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
    // Dividing by the scale turns window pixels into canvas units. Half the excess goes to each
    // side, plus 2 units of overlap: a window 400 units wider than the reference gives 202 left
    // and right, a narrower one just 2.
    const Vector2 window = GetScene().GetBackend().ScreenSize() / scale;
    const Vector2 extra{std::max(0.0f, (window.x - Ui::Canvas::ReferenceSize.x) / 2) + 2,
                        std::max(0.0f, (window.y - Ui::Canvas::ReferenceSize.y) / 2) + 2};
    _backdrop->SetOffsetMin({-extra.x, -extra.y});
    _backdrop->SetOffsetMax(extra);
}

// ---- The picture ----

SpritePtr HouseAdCard::PictureFor(const HouseAd& creative) {
    if (!creative.picture)
        return nullptr;
    // The lookup adds a null entry for a texture not seen before, which is filled below; later
    // shows of the same picture reuse that sprite.
    auto& sprite = _pictures[creative.picture.get()];
    if (!sprite)
        sprite = std::make_shared<Sprite>(creative.picture);
    return sprite;
}

} // namespace Engine::Ads
