// The test program keeps the log lines for the tests to read; the game keeps none.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

class LogCapture : public ::testing::Environment {
public:
    void SetUp() override { Engine::Log::SetCaptureEnabled(true); }
};

[[maybe_unused]] const ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new LogCapture);

} // namespace
