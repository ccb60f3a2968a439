// Device state: reachability (probe and override), vibration, focus, quit, safe area.
#include "engine/device/Device.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Exercises the static state of Device, one area per test: classifying network interfaces,
// overriding the probed reachability, vibration, then focus, quit and safe area. That state
// outlives a single test, so the fixture resets it both before and after each one, and no
// override, handler or screen size leaks into tests that run later. Classification is the
// exception, since it works on interface lists built in the test and needs no real network.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Device::Reset(); }
    void TearDown() override { Device::Reset(); }
};

struct ClassifyCase {
    const char* name;
    std::vector<NetworkInterface> interfaces;
    NetworkReachability expected;
};

TEST_F(DeviceTest, ClassifiesInterfaces) {
    using R = NetworkReachability;
    // The three flags read, in order: up, loopback, has an address. An interface counts only when
    // it is up, addressed and not a loopback.
    const NetworkInterface lo{"lo", true, true, true};
    const NetworkInterface ethUp{"eth0", true, false, true};
    const NetworkInterface ethDown{"eth0", false, false, true};
    const NetworkInterface ethNoAddress{"eth0", true, false, false};
    const NetworkInterface modem{"wwan0", true, false, true};
    // The last case lists the modem before the cable, so taking the first usable interface would
    // fail: a local network wins over carrier data wherever it stands in the list.
    const ClassifyCase cases[] = {
        {"nothing", {}, R::NotReachable},
        {"loopback only", {lo}, R::NotReachable},
        {"cable down", {lo, ethDown}, R::NotReachable},
        {"up without an address", {lo, ethNoAddress}, R::NotReachable},
        {"cable up", {lo, ethUp}, R::ReachableViaLocalAreaNetwork},
        {"modem only", {lo, modem}, R::ReachableViaCarrierDataNetwork},
        {"modem and cable", {modem, ethUp}, R::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::Classify(c.interfaces), c.expected) << c.name;
}

TEST_F(DeviceTest, OverrideWinsUntilCleared) {
    // The answer depends on the machine running the test, so the probe's own result is the
    // reference rather than a fixed value.
    const auto probed = Device::ProbeReachability();
    EXPECT_EQ(Device::Reachability(), probed);
    Device::OverrideReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    Device::OverrideReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Device::OverrideReachability(std::nullopt);
    EXPECT_EQ(Device::Reachability(), probed);
}

TEST_F(DeviceTest, VibrationCountsAndCallsTheHandler) {
    int rumbles = 0;
    Device::Vibrate();
    // The handler is set after the first call, so three vibrations are counted but only two reach
    // it.
    Device::SetVibrationHandler([&] { ++rumbles; });
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_EQ(Device::VibrationCount(), 3);
    EXPECT_EQ(rumbles, 2);
    // Reset zeroes the count and drops the handler, hence a count of 1 and rumbles still at 2.
    Device::Reset();
    Device::Vibrate();
    EXPECT_EQ(Device::VibrationCount(), 1);
    EXPECT_EQ(rumbles, 2);
}

TEST_F(DeviceTest, FocusQuitAndSafeArea) {
    EXPECT_TRUE(Device::HasFocus());
    EXPECT_FALSE(Device::QuitRequested());
    Device::SetFocus(false);
    Device::Quit();
    EXPECT_FALSE(Device::HasFocus());
    EXPECT_TRUE(Device::QuitRequested());

    Device::SetScreenSize({540, 960});
    EXPECT_EQ(Device::SafeArea(), (RectF{0, 0, 540, 960}));
    // An explicit safe area stays as given when the screen size changes; until one is set, the
    // whole screen is used.
    Device::SetSafeArea(RectF{0, 100, 540, 760});
    Device::SetScreenSize({1080, 1920});
    EXPECT_EQ(Device::SafeArea(), (RectF{0, 100, 540, 760}));

    Device::Reset();
    EXPECT_TRUE(Device::HasFocus());
    EXPECT_FALSE(Device::QuitRequested());
    EXPECT_EQ(Device::SafeArea(), (RectF{0, 0, 1080, 1920}));
}

} // namespace
