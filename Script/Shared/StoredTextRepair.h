// What a reader of a stored statistics text does with the values it could not use: the text as
// it was goes to a numbered copy beside the preference file (preferences.json.N.corrupt, as a
// refused file does), the part it used takes its place in the store (none: the key goes), and
// the log says what was dropped and where the text is. One bad value never costs the others.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Stackfall::Shared {

class StoredTextRepair {
public:
    StoredTextRepair() = delete;

    // `what` names the record in the log ("Best scores"); `dropped` says what was left out of
    // it, each as a reason.
    static void KeepAside(std::string_view what, std::string_view key, const std::string& stored,
                          const std::optional<std::string>& used,
                          const std::vector<std::string>& dropped);
};

} // namespace Stackfall::Shared
