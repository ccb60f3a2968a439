// Device state and the interface probe (getifaddrs on Linux; a backend may put its own probe
// in its place).
#include "engine/device/Device.h"

#ifdef __linux__
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

struct DeviceState {
    std::optional<NetworkReachability> reachability;
    int vibrations = 0;
    std::function<void()> vibrationHandler;
    std::function<NetworkReachability()> reachabilityProbe;
    bool focused = true;
    bool desktopWindow = false;
    bool quitRequested = false;
    std::optional<RectF> safeArea;
    Vector2 screenSize{1080, 1920};
};

DeviceState& State() {
    // The state is built on the first call, so Device can be used from another file's static
    // initialiser, whatever order those run in.
    static DeviceState state;
    return state;
}

// Names the Linux drivers give to mobile broadband and modem links.
bool IsCarrierLink(std::string_view name) {
    // Only the start of the name is compared, so "wwan0" and "ppp1" count as carrier links while
    // "eth0" and "wlan0" do not.
    constexpr std::array<std::string_view, 5> prefixes{"wwan", "wwp", "rmnet", "ppp", "ccmni"};
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return name.starts_with(p); });
}

std::vector<NetworkInterface> MachineInterfaces() {
    std::vector<NetworkInterface> result;
#ifdef __linux__
    ifaddrs* list = nullptr;
    // A failed query gives an empty list, which Classify reports as NotReachable.
    if (getifaddrs(&list) != 0)
        return result;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // ifa_addr may be null for an interface without an address. Family 0 then matches neither
        // AF_INET nor AF_INET6, so the entry is kept with hasAddress false.
        const sa_family_t family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : 0;
        // One entry per address; the link-level (AF_PACKET) entry only says the name exists.
        result.push_back({entry->ifa_name != nullptr ? entry->ifa_name : "",
                          (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0,
                          (entry->ifa_flags & IFF_LOOPBACK) != 0,
                          family == AF_INET || family == AF_INET6});
    }
    // The names were copied into std::string above, so nothing in the result points into the freed
    // list.
    freeifaddrs(list);
#endif
    // Away from Linux this list is empty, so reachability there needs a probe or an override to be
    // other than NotReachable.
    return result;
}

} // namespace

NetworkReachability Device::Reachability() {
    const auto& overridden = State().reachability;
    return overridden ? *overridden : ProbeReachability();
}

void Device::OverrideReachability(std::optional<NetworkReachability> reachability) {
    State().reachability = reachability;
}

NetworkReachability Device::ProbeReachability() {
    if (const auto& probe = State().reachabilityProbe)
        return probe();
    return Classify(MachineInterfaces());
}

void Device::SetReachabilityProbe(std::function<NetworkReachability()> probe) {
    State().reachabilityProbe = std::move(probe);
}

NetworkReachability Device::Classify(const std::vector<NetworkInterface>& interfaces) {
    bool any = false;
    // Starts true and turns false at the first usable link that is not a modem. With wwan0 and
    // eth0 both up and addressed, the answer is the local area network; with wwan0 alone it is
    // carrier data. The `any` flag is needed because onlyCarrier would still be true with no
    // usable link at all.
    bool onlyCarrier = true;
    for (const auto& i : interfaces) {
        if (!i.up || i.loopback || !i.hasAddress)
            continue;
        any = true;
        onlyCarrier = onlyCarrier && IsCarrierLink(i.name);
    }
    if (!any)
        return NetworkReachability::NotReachable;
    return onlyCarrier ? NetworkReachability::ReachableViaCarrierDataNetwork
                       : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Device::Vibrate() {
    auto& s = State();
    // Counted before the handler runs, so a handler that reads VibrationCount() sees this
    // vibration included, and the count works with no handler set.
    ++s.vibrations;
    if (s.vibrationHandler)
        s.vibrationHandler();
}

int Device::VibrationCount() {
    return State().vibrations;
}

void Device::SetVibrationHandler(std::function<void()> handler) {
    State().vibrationHandler = std::move(handler);
}

bool Device::HasFocus() {
    return State().focused;
}
void Device::SetFocus(bool focused) {
    State().focused = focused;
}

bool Device::IsDesktopWindow() {
    return State().desktopWindow;
}
void Device::SetDesktopWindow(bool desktop) {
    State().desktopWindow = desktop;
}

void Device::Quit() {
    State().quitRequested = true;
}
bool Device::QuitRequested() {
    return State().quitRequested;
}
void Device::ClearQuit() {
    State().quitRequested = false;
}

RectF Device::SafeArea() {
    const auto& s = State();
    // The default is worked out on each call, so it follows later changes of the screen size; an
    // area that was set stays as given until it is set again or reset.
    return s.safeArea ? *s.safeArea : RectF{0, 0, s.screenSize.x, s.screenSize.y};
}

void Device::SetSafeArea(std::optional<RectF> area) {
    State().safeArea = area;
}
Vector2 Device::ScreenSize() {
    return State().screenSize;
}
void Device::SetScreenSize(Vector2 size) {
    State().screenSize = size;
}

void Device::Reset() {
    // Replaces the whole state, so the override, the probe and the vibration handler go too, focus
    // returns to true and the screen to 1080 by 1920. A caller that still needs its handlers must
    // set them again.
    State() = DeviceState{};
}

} // namespace Engine
