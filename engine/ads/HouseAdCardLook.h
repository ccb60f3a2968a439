// HouseAdCardLook: how the house advertisement card looks and what it says, given by the program
// through LocalAdServiceOptions::card. The service keeps the timing, the closing rules and the
// backdrop that takes every press; the program builds the rest.
#pragma once

#include "engine/ads/HouseAdCardFace.h"
#include "engine/render/Color.h"

#include <functional>
#include <string>

namespace Engine::Ads {

struct HouseAdCardLook {
    // Builds the face under `card`, which fills the canvas's reference area; null: a bare face
    // (the texts in a column and a small close button).
    std::function<HouseAdCardFace(SceneObject& card)> build;
    Color backdropColor = Color::Black();
    // The countdowns; "{0}" stands for the seconds left. An interstitial's is empty once it
    // can be closed.
    std::string closeInText = "{0}";
    std::string rewardInText = "{0}";
    // The hint under a rewarded card.
    std::string noEarlyRewardText;
};

} // namespace Engine::Ads
