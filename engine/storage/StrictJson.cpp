// StrictJson: nlohmann's parser with a callback that remembers the names of every open object.
#include "engine/storage/StrictJson.h"

#include <set>
#include <vector>

namespace Engine::Storage {

std::optional<nlohmann::json> ParseStrictJson(std::string_view text, std::string& error) {
    using Event = nlohmann::json::parse_event_t;
    // One set of names for each object still open, innermost last, so {"a":1,"b":{"a":2}} passes
    // while {"a":1,"a":2} is refused. Arrays add no entry, as they hold no names of their own.
    std::vector<std::set<std::string, std::less<>>> openObjects;
    std::optional<std::string> repeated;
    const auto watch = [&](int, Event event, nlohmann::json& parsed) {
        if (event == Event::object_start) {
            openObjects.emplace_back();
        } else if (event == Event::object_end) {
            if (!openObjects.empty())
                openObjects.pop_back();
        } else if (event == Event::key && !openObjects.empty() && !repeated) {
            if (!openObjects.back().insert(parsed.get<std::string>()).second)
                repeated = parsed.get<std::string>();
        }
        // True keeps each value: the callback only observes, and the verdict waits until parsing
        // ends.
        return true;
    };
    auto json = nlohmann::json::parse(text, watch, false);
    // With exceptions off, a syntax error yields a discarded value; it is reported ahead of a
    // repeated name.
    if (json.is_discarded()) {
        error = "is not JSON";
        return std::nullopt;
    }
    if (repeated) {
        error = "has the member \"" + *repeated + "\" twice";
        return std::nullopt;
    }
    return json;
}

} // namespace Engine::Storage
