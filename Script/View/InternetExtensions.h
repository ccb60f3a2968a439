// The one connectivity test of the game: any reachability but "not reachable". Callers pass
// the reachability sampled at the moment of the test (Engine::Device::Reachability()); nothing
// watches for changes.
#pragma once

#include "engine/device/Device.h"

namespace Stackfall::View {

class InternetExtensions {
public:
    InternetExtensions() = delete;

    static bool HasInternetConnection(Engine::NetworkReachability reachability) {
        return reachability != Engine::NetworkReachability::NotReachable;
    }
};

} // namespace Stackfall::View
