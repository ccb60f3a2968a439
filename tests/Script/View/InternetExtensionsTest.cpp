// Connectivity: every reachability but "not reachable" counts as online.
#include "Script/View/InternetExtensions.h"

#include <gtest/gtest.h>

namespace {

using Engine::NetworkReachability;
using Stackfall::View::InternetExtensions;

// Feeds three reachability values to HasInternetConnection as plain arguments and compares the
// answers with a table, so the online decision is checked without a real network.
TEST(InternetExtensionsTest, OnlyNotReachableIsOffline) {
    struct Case {
        NetworkReachability reachability;
        bool online;
    };
    // The failure message prints the enumerator's number, because one expectation serves every
    // row.
    for (const Case& c : {Case{NetworkReachability::NotReachable, false},
                          Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                          Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}})
        EXPECT_EQ(InternetExtensions::HasInternetConnection(c.reachability), c.online)
            << static_cast<int>(c.reachability);
}

} // namespace
