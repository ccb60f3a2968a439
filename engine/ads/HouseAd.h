// HouseAd: one house advertisement of the local service: a headline, a line of text and an
// optional picture. The program gives its own (LocalAdServiceOptions::houseAds).
#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace Engine::Ads {

struct HouseAd {
    std::string headline;
    std::string body;
    TexturePtr picture; // optional
};

} // namespace Engine::Ads
