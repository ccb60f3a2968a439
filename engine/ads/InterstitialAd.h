// InterstitialAd: a full-screen advertisement shown between levels; it has no reward.
#pragma once

#include "engine/ads/Ad.h"

#include <memory>

namespace Engine::Ads {

class InterstitialAd final : public Ad {
public:
    InterstitialAd(std::string adUnitId, Presenter presenter)
        : Ad(AdFormat::Interstitial, std::move(adUnitId), std::move(presenter)) {}

    void Show() { BeginShow({}); }
};

using InterstitialAdPtr = std::shared_ptr<InterstitialAd>;

} // namespace Engine::Ads
