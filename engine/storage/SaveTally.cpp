// SaveTally: two counters and the last reason.
#include "engine/storage/SaveTally.h"

namespace Engine::Storage {
namespace {

// Counts the saves that are reported as made or failed and keeps the latest failure's text, in one
// tally shared by the whole process. Reset replaces it whole, so the counts and the text start
// again together.
struct Tally {
    int written = 0;
    int failed = 0;
    std::string lastFailure;
};

Tally& Current() {
    static Tally tally;
    return tally;
}

} // namespace

void SaveTally::Written() {
    ++Current().written;
}

void SaveTally::Failed(std::string_view failure) {
    ++Current().failed;
    Current().lastFailure = failure;
}

void SaveTally::Reset() {
    Current() = Tally{};
}

int SaveTally::WrittenCount() {
    return Current().written;
}

int SaveTally::FailedCount() {
    return Current().failed;
}

const std::string& SaveTally::LastFailure() {
    return Current().lastFailure;
}

} // namespace Engine::Storage
