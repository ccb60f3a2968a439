// HouseAdCardBuilder: the look of the house advertisement card in the game's language: a dark
// panel with a small tag line, the advertisement's picture, headline and text, the countdown,
// the hint under a rewarded card and, in the top right corner, a close button that looks like
// the menus' buttons and wears their focus ring. The
// advertising service builds it under its card (LocalAdServiceOptions::card).
#pragma once

#include "Script/Model/Localization.h"
#include "engine/ads/HouseAdCardLook.h"

namespace Stackfall::Dialogs {

class HouseAdCardBuilder {
public:
    HouseAdCardBuilder() = delete;

    static Engine::Ads::HouseAdCardLook Look(const Model::Localization& texts);
};

} // namespace Stackfall::Dialogs
