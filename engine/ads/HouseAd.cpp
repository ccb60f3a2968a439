// The built-in house advertisements: the backgrounds and themes that players may not have found.
#include "engine/ads/HouseAd.h"

namespace Engine::Ads {

// Builds a new list on each call. The null at the end of every entry is its picture, so the card
// hides its picture object for these. The menu names and the 800 points are plain text, not read
// from the game: a change there must be repeated here by hand.
std::vector<HouseAd> HouseAd::BuiltIn() {
    return {
        {"Try the LAVA CAVE background", "Pause the game, open BACKGROUNDS and pick LAVA CAVE.",
         Color::Hex(0xF0642A), Color::Hex(0x3A0D08), nullptr},
        {"Play in the AUTUMN theme", "Open SETTINGS from the pause menu and choose AUTUMN.",
         Color::Hex(0xE0A040), Color::Hex(0x5A2A12), nullptr},
        {"Cool off in the ICE TEMPLE", "Pause the game, open BACKGROUNDS and pick ICE TEMPLE.",
         Color::Hex(0xBFE8FF), Color::Hex(0x1F4E79), nullptr},
        {"Give the TEAL theme a go", "Open SETTINGS from the pause menu and choose TEAL.",
         Color::Hex(0x3FC1B0), Color::Hex(0x0C3B3A), nullptr},
        {"Clear four rows at once", "Four rows in one drop score 800 points. Build up, then drop!",
         Color::Hex(0xFFD54A), Color::Hex(0x24304F), nullptr},
    };
}

} // namespace Engine::Ads
