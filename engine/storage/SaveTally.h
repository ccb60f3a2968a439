// How the saves of this run went, for the program's exit status: each store notes every save
// it made and every one it could not make, with the reason. Services::Start begins a new tally.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Storage {

class SaveTally {
public:
    SaveTally() = delete;

    static void Written();
    // `failure` names the file and the reason.
    static void Failed(std::string_view failure);
    static void Reset();

    static int WrittenCount();
    static int FailedCount();
    static const std::string& LastFailure();
};

} // namespace Engine::Storage
