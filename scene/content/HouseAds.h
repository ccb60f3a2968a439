// The house advertisements: invitations to the backgrounds and themes that players may not have
// found, and to the four-row clear, in the language of the texts. A tip names the menu entries
// with the very texts the menus show. Each has a little picture in its colours: a sky over a
// stack of blocks, with a piece on its way down.
#pragma once

#include "Script/Model/Localization.h"
#include "engine/ads/HouseAd.h"

#include <vector>

namespace Stackfall::Content {

class HouseAds {
public:
    HouseAds() = delete;

    static std::vector<Engine::Ads::HouseAd> Create(const Model::Localization& texts);
};

} // namespace Stackfall::Content
