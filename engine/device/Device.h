// The device and the application as the game sees them: network reachability, vibration,
// input focus, quitting, the safe area and the screen size. Static, like the platform it
// stands for; the backend feeds it, and tests reset it (Reset()) for a clean start.
// (The target frame rate lives in Engine::Time.)
#pragma once

#include "engine/core/RectF.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// One network interface of the machine, as far as reachability cares.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    bool hasAddress = false; // an IPv4 or IPv6 address is assigned
};

class Device {
public:
    // The override when one is set, else a fresh probe of the machine's interfaces.
    static NetworkReachability Reachability();
    // Empty: probe the machine again (the default). Set: report this value (--offline, tests).
    static void OverrideReachability(std::optional<NetworkReachability> reachability);
    static NetworkReachability ProbeReachability();
    // Puts `probe` in the place of the interface probe (null: the interfaces again), for a
    // platform that knows its network better (the browser).
    static void SetReachabilityProbe(std::function<NetworkReachability()> probe);
    // Reachable when an interface other than loopback is up with an address; carrier data
    // when every such interface is a mobile modem link, else local area network.
    static NetworkReachability Classify(const std::vector<NetworkInterface>& interfaces);

    // One short vibration: counted, and passed to the handler (gamepad rumble) when set.
    static void Vibrate();
    static int VibrationCount();
    static void SetVibrationHandler(std::function<void()> handler);

    static bool HasFocus();
    static void SetFocus(bool focused);
    // Whether the game is a window on a desktop, where other windows take the focus from it
    // all the time (a phone's screen and the headless runs are not). The window sets it.
    static bool IsDesktopWindow();
    static void SetDesktopWindow(bool desktop);

    // Asks the program to stop; its loop reads QuitRequested().
    static void Quit();
    static bool QuitRequested();
    // Forgets a quit that has been carried out, for a program that starts its scene again.
    static void ClearQuit();

    // Screen pixels, origin at the bottom-left. The whole screen unless set (tests).
    static RectF SafeArea();
    static void SetSafeArea(std::optional<RectF> area);
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);

    static void Reset();
};

} // namespace Engine
