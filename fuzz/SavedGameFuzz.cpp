// The saved game's text: any bytes load or are refused without a fault, and a loaded record
// saved and loaded again is the same record in the same text.
#include "FuzzInput.h"
#include "Script/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    using Stackfall::SaveManager;
    std::string error;
    const auto state = SaveManager::FromJson(input.Text(), error);
    Fuzz::Require(state.has_value() == error.empty());
    if (!state)
        return 0;
    const std::string saved = SaveManager::ToJson(*state);
    const auto again = SaveManager::FromJson(saved, error);
    Fuzz::Require(again == state);
    Fuzz::Require(SaveManager::ToJson(*again) == saved);
    return 0;
}
