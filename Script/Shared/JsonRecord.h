// Records of 32-bit integers kept as compact JSON objects in the preference store: one table of
// members per record gives both the written text (members in table order) and the reading of
// outside data, where every member present must be a 32-bit integer and a missing one keeps the
// value it had.
#pragma once

#include "engine/storage/JsonInt32.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Stackfall::Shared {

template <typename Record> struct JsonMember {
    const char* name;
    std::int32_t Record::*field;
};

template <typename Record>
std::string ToCompactJson(const Record& record, std::span<const JsonMember<Record>> members) {
    std::string text = "{";
    for (const auto& member : members) {
        if (text.size() > 1)
            text += ',';
        text += fmt::format("\"{0}\":{1}", member.name, record.*member.field);
    }
    return text + "}";
}

// Fills `record` from the object `json`; unknown members are ignored. False, with the reason in
// `error` and `record` partly filled, when `json` is not an object or a member is not a 32-bit
// integer. Given `dropped`, a member that is not a 32-bit integer keeps its value instead and
// its reason goes there.
template <typename Record>
bool ReadJsonMembers(const nlohmann::json& json, Record& record,
                     std::span<const JsonMember<Record>> members, std::string& error,
                     std::vector<std::string>* dropped = nullptr) {
    if (!json.is_object())
        return error = "not a JSON object", false;
    for (const auto& member : members) {
        const auto it = json.find(member.name);
        if (it == json.end())
            continue;
        const auto value = Engine::Storage::JsonInt32(*it);
        if (value) {
            record.*member.field = *value;
            continue;
        }
        std::string reason = fmt::format("\"{0}\" is not a 32-bit integer", member.name);
        if (!dropped)
            return error = std::move(reason), false;
        dropped->push_back(std::move(reason));
    }
    return true;
}

} // namespace Stackfall::Shared
