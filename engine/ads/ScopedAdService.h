// Installs an advertising service for as long as it lives and puts the previous one back: a
// test's private service, or the program's for its run.
#pragma once

#include "engine/ads/AdService.h"

#include <memory>
#include <utility>

namespace Engine::Ads {

class ScopedAdService {
public:
    explicit ScopedAdService(std::shared_ptr<AdService> service)
        : _previous(AdService::InstalledShared()) {
        AdService::Install(std::move(service));
    }
    ~ScopedAdService() { AdService::Install(std::move(_previous)); }
    ScopedAdService(const ScopedAdService&) = delete;
    ScopedAdService& operator=(const ScopedAdService&) = delete;

private:
    std::shared_ptr<AdService> _previous;
};

} // namespace Engine::Ads
