// Small generic helpers over sequences: search, take, walk with an index, map, and extremes.
// A missing result is the element type's empty value (zero, false, no object).
#pragma once

#include "Script/Shared/ArgumentOutOfRangeError.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Stackfall::Shared::CollectionExtension {

template <std::ranges::input_range Collection>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<Collection>>;

// The first element, in order, for which `condition` holds; the empty value when none does.
template <std::ranges::input_range Collection, typename Condition>
ElementOf<Collection> FindFirst(Collection&& collection, Condition condition) {
    for (auto&& element : collection)
        if (condition(element))
            return element;
    return ElementOf<Collection>{};
}

// The first `count` elements; slots past the end of a shorter collection hold the empty value.
template <std::ranges::input_range Collection>
std::vector<ElementOf<Collection>> First(Collection&& collection, int count) {
    if (count < 0)
        throw ArgumentOutOfRangeError("count", count, "Count must not be negative.");
    std::vector<ElementOf<Collection>> result(static_cast<std::size_t>(count));
    std::size_t taken = 0;
    for (auto&& element : collection) {
        if (taken == result.size())
            break;
        result[taken++] = element;
    }
    return result;
}

// Calls action(element, index) for every element, the index counting from 0.
template <std::ranges::input_range Collection, typename Action>
void Iterate(Collection&& collection, Action action) {
    int index = 0;
    for (auto&& element : collection)
        action(element, index++);
}

template <std::ranges::input_range Collection, typename Mapping>
auto Map(Collection&& collection, Mapping map) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Mapping&, ElementOf<Collection>&>>;
    std::vector<Result> result;
    if constexpr (std::ranges::sized_range<Collection>)
        result.reserve(static_cast<std::size_t>(std::ranges::size(collection)));
    Iterate(collection, [&](auto&& element, int) { result.push_back(map(element)); });
    return result;
}

// Walks the collection; a later element replaces the candidate when compare(x, candidate) holds.
template <std::ranges::input_range Collection, typename Compare>
ElementOf<Collection> CompareAll(Collection&& collection, Compare compare) {
    auto it = std::ranges::begin(collection);
    const auto end = std::ranges::end(collection);
    if (it == end)
        return ElementOf<Collection>{};
    ElementOf<Collection> candidate = *it;
    for (++it; it != end; ++it)
        if (compare(*it, candidate))
            candidate = *it;
    return candidate;
}

// Strict comparisons, so among equal extremes the earliest wins.
template <std::ranges::input_range Collection> ElementOf<Collection> Min(Collection&& collection) {
    return CompareAll(collection,
                      [](const auto& x, const auto& candidate) { return x < candidate; });
}

template <std::ranges::input_range Collection> ElementOf<Collection> Max(Collection&& collection) {
    return CompareAll(collection,
                      [](const auto& x, const auto& candidate) { return candidate < x; });
}

} // namespace Stackfall::Shared::CollectionExtension
