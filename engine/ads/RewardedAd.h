// RewardedAd: a full-screen advertisement that pays a reward when the player has watched it.
#pragma once

#include "engine/ads/Ad.h"

#include <memory>

namespace Engine::Ads {

class RewardedAd final : public Ad {
public:
    RewardedAd(std::string adUnitId, Presenter presenter)
        : Ad(AdFormat::Rewarded, std::move(adUnitId), std::move(presenter)) {}

    // onReward is called at most once, when the reward has been earned.
    void Show(RewardCallback onReward) { BeginShow(std::move(onReward)); }
};

using RewardedAdPtr = std::shared_ptr<RewardedAd>;

} // namespace Engine::Ads
