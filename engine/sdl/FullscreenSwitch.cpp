// FullscreenSwitch: the one rule, kept apart from the window so that it is tested on its own.
#include "engine/sdl/FullscreenSwitch.h"

namespace Engine {

FullscreenSwitch::Step FullscreenSwitch::Next(Holder now, std::optional<bool> x11WindowManager) {
    switch (now) {
    case Holder::Sdl:
        return Step::SdlLeave;
    case Holder::Own:
        return Step::OwnLeave;
    case Holder::None:
        break;
    }
    return x11WindowManager == false ? Step::OwnEnter : Step::SdlEnter;
}

} // namespace Engine
