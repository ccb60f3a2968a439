// The one installed advertising service of the program (or of a test).
#include "engine/ads/AdService.h"

namespace Engine::Ads {
namespace {

std::shared_ptr<AdService>& Slot() {
    static std::shared_ptr<AdService> service;
    return service;
}

} // namespace

AdService* AdService::Installed() {
    return Slot().get();
}

std::shared_ptr<AdService> AdService::InstalledShared() {
    return Slot();
}

void AdService::Install(std::shared_ptr<AdService> service) {
    Slot() = std::move(service);
}

} // namespace Engine::Ads
