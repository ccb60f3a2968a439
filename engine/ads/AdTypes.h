// Plain values of the advertising service: the request sent with a load, the error a load or a
// presentation reports, the initialisation status and the reward of a rewarded advertisement.
#pragma once

#include <string>

namespace Engine::Ads {

enum class AdFormat { Interstitial, Rewarded };

// Sent with every load. A default request asks for nothing in particular.
struct AdRequest {
    bool operator==(const AdRequest&) const = default;
};

struct AdError {
    std::string message;
    // The text form for the log.
    const std::string& ToString() const { return message; }
    bool operator==(const AdError&) const = default;
};

struct InitializationStatus {
    bool ready = true;
    std::string description;
    bool operator==(const InitializationStatus&) const = default;
};

struct Reward {
    std::string type;
    double amount = 0;
    bool operator==(const Reward&) const = default;
};

} // namespace Engine::Ads
