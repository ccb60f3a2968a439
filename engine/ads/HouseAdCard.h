// HouseAdCard: the local service's full-screen card, and its clock. It lives on an object of
// its own, kept across scenes: a canvas above every dialog (the loading overlay, drawn in the
// immediate-mode pass, stays above it). A backdrop covers the whole window and takes every
// press, so nothing under the card reacts; over it the program's face (HouseAdCardLook) shows
// the house advertisement's picture, headline and text and a countdown.
//
// Closing: the face's close button, Escape or gamepad B, Enter, Space or gamepad A, all only while
// closing is available: an interstitial after interstitialCloseSeconds, a rewarded one at
// once. A rewarded card pays its reward when its rewardedSeconds have run out and then closes
// by itself, so the game never runs on under a card; closed earlier, it pays nothing. While a
// card is up it takes every menu key of the frame (see AdService::IsShowingAd for readers
// that come first).
//
// Every frame it also lets the service complete its due loads (LocalAdService::Tick).
#pragma once

#include "engine/ads/Ad.h"
#include "engine/ads/HouseAd.h"
#include "engine/ads/HouseAdCardLook.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine::Ui {
class Image;
class Label;
class Rect;
} // namespace Engine::Ui

namespace Engine::Ads {

class LocalAdService;

class HouseAdCard : public Component {
public:
    static constexpr int SortingOrder = 30000;
    static constexpr std::string_view ObjectName = "HouseAdOverlay";
    static constexpr std::string_view CardName = "HouseAdCard";
    // The name a face gives its close button (the bare face does).
    static constexpr std::string_view CloseButtonName = "HouseAdCloseButton";

    std::weak_ptr<LocalAdService> service;
    double interstitialCloseSeconds = 3;
    double rewardedSeconds = 5;
    // Given when the card is made: it builds its face when it wakes.
    const HouseAdCardLook look;

    explicit HouseAdCard(HouseAdCardLook cardLook = {}) : look(std::move(cardLook)) {}

    bool IsShowing() const { return static_cast<bool>(_ad); }
    // Puts the card up for `ad` and reports it opened.
    void Present(std::shared_ptr<Ad> ad, const HouseAd& creative);
    bool CloseAvailable() const;
    // Closes the card (and reports the advertisement closed) when closing is available.
    void Close();
    // What the card says now, for tests and screenshots.
    const std::string& HeadlineText() const;
    const std::string& CountdownText() const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    HouseAdCardFace BuildBareFace(SceneObject& card);
    void Finish();
    void RefreshCountdown();
    void CoverWindow();
    SpritePtr PictureFor(const HouseAd& creative);

    std::shared_ptr<Ad> _ad;
    double _shownAt = 0;
    long long _shownFrame = 0;
    int _countdownShown = -1; // the seconds in the countdown text
    SceneObject* _card = nullptr;
    Ui::Rect* _backdrop = nullptr;
    HouseAdCardFace _face;
    std::map<const Texture*, SpritePtr> _pictures; // one sprite per picture
};

} // namespace Engine::Ads
