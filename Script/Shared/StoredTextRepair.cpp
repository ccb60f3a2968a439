// StoredTextRepair: the copy, the replacement and the log line.
#include "Script/Shared/StoredTextRepair.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

namespace Stackfall::Shared {

using Engine::Storage::Preferences;

void StoredTextRepair::KeepAside(std::string_view what, std::string_view key,
                                 const std::string& stored, const std::optional<std::string>& used,
                                 const std::vector<std::string>& dropped) {
    // The copy is taken before the key is overwritten or deleted, because after that the store no
    // longer holds the old text.
    const auto copy = Preferences::SetAside({{std::string(key), stored}});
    // The store is changed even when the copy failed; the log line then says that none was kept.
    // Deleting the key makes the next load see an empty text, which readers take as nothing
    // stored, so the same bad text is not reported again.
    if (used)
        Preferences::SetString(key, *used);
    else
        Preferences::DeleteKey(key);
    const std::string where = copy ? "the stored text is kept as " + copy->string()
                                   : std::string("no copy of the stored text could be kept");
    Engine::Log::Error("❌ {0} (\"{1}\"): dropped {2}; {3}, and {4}", what, key,
                       fmt::join(dropped, "; "), used ? "the rest is kept" : "nothing is left",
                       where);
}

} // namespace Stackfall::Shared
