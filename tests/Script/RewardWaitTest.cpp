// The wait for a rewarded advertisement: a table of what comes (callbacks and frames) and how
// the wait ends, then the callbacks that outlive it.
#include "Script/RewardWait.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace Stackfall {
namespace {

constexpr float Timeout = 1.0f;
constexpr float Frame = 0.25f;

struct WaitCase {
    const char* name;
    // 'r' the reward callback, 'n' the no-reward callback, 'f' one frame of Frame seconds.
    std::string_view steps;
    bool stillWaiting;
    bool granted;
    friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }
};

class RewardWaitTable : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RewardWaitTable, EndsOnTheFirstAnswerOrTheTimeLimit) {
    const WaitCase& c = GetParam();
    RewardWait wait(Timeout);
    const auto reward = wait.OnReward();
    const auto noReward = wait.OnNoReward();
    for (const char step : c.steps) {
        if (step == 'r')
            reward();
        else if (step == 'n')
            noReward();
        else
            wait.Advance(Frame);
    }
    EXPECT_EQ(wait.IsWaiting(), c.stillWaiting);
    EXPECT_EQ(wait.Finish(), c.granted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardWaitTable,
    ::testing::Values(WaitCase{"nothing yet", "", true, false},
                      WaitCase{"frames under the limit", "fff", true, false},
                      WaitCase{"the limit reached", "ffff", false, false},
                      WaitCase{"a reward", "ffr", false, true},
                      WaitCase{"no reward", "n", false, false},
                      WaitCase{"a reward after the limit still counts until finished", "ffffr",
                               false, true},
                      WaitCase{"only the first answer counts", "nr", false, false},
                      WaitCase{"a reward then a failure keeps the reward", "rn", false, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(RewardWaitTest, AnswersAfterTheWaitHasFinishedOrGoneChangeNothing) {
    std::function<void()> lateReward;
    {
        RewardWait wait(Timeout);
        lateReward = wait.OnReward();
        EXPECT_FALSE(wait.Finish());
        lateReward();
        EXPECT_FALSE(wait.CallbackCalled());
        EXPECT_FALSE(wait.Finish());
    }
    lateReward(); // the wait is gone; the callback only touches what it holds
}

} // namespace
} // namespace Stackfall
