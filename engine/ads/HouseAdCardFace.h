// HouseAdCardFace: the parts of the house advertisement card that a program builds and the card
// fills in: the labels and the picture it sets for each advertisement, and the close button it
// shows once closing is available. A missing part is skipped.
#pragma once

namespace Engine {
class SceneObject;
}

namespace Engine::Ui {
class Image;
class Label;
} // namespace Engine::Ui

namespace Engine::Ads {

struct HouseAdCardFace {
    Ui::Label* headline = nullptr;
    Ui::Label* body = nullptr;
    Ui::Label* countdown = nullptr;
    Ui::Label* hint = nullptr;          // under a rewarded card: closing early pays nothing
    Ui::Image* picture = nullptr;       // hidden for an advertisement without one
    SceneObject* closeButton = nullptr; // its Ui::Button closes the card
};

} // namespace Engine::Ads
