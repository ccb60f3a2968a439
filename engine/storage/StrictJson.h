// Parses a JSON document that the program itself wrote, refusing what it never writes: a
// member name that appears twice in one object would leave the reader to guess which value is
// meant, so such a document is refused as a whole. A UTF-8 byte-order mark before the
// document is allowed, as text editors add one.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Storage {

// The document, or nullopt with the reason in `error`, worded to follow the name of what was
// read: "is not JSON" or "has the member \"lives\" twice".
std::optional<nlohmann::json> ParseStrictJson(std::string_view text, std::string& error);

} // namespace Engine::Storage
