// HouseAd: one house advertisement of the local service, an invitation to something in
// Stackfall itself. Without a picture the card paints one from the two colours.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace Engine::Ads {

struct HouseAd {
    std::string headline;
    std::string body;
    Color skyColor = Color::Hex(0x2B3A67);
    Color groundColor = Color::Hex(0x0F1428);
    TexturePtr picture; // optional

    // The service's own rotation, used when the program gives none.
    static std::vector<HouseAd> BuiltIn();
};

} // namespace Engine::Ads
