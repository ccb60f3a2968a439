// In-place helpers for lists: shuffle, swap, take the first element, append copies.
#pragma once

#include <cstddef>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Stackfall::Shared::ListExtension {

// Exchanges the elements at i and j; an index outside the list throws std::out_of_range.
template <typename T> void Swap(std::vector<T>& list, std::size_t i, std::size_t j) {
    std::swap(list.at(i), list.at(j));
}

// Each position i in turn takes the element at an index drawn uniformly from i to the end.
template <typename T, typename Generator> void Shuffle(std::vector<T>& list, Generator& rnd) {
    if (list.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, list.size() - 1);
        Swap(list, i, pick(rnd));
    }
}

// Removes and returns the element at index 0; an empty list throws std::out_of_range.
template <typename T> T TakeFirst(std::vector<T>& list) {
    if (list.empty())
        throw std::out_of_range("TakeFirst: the list is empty");
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <typename T> void Add(std::vector<T>& list, const T& value, int numDuplicates) {
    for (int i = 0; i < numDuplicates; ++i)
        list.push_back(value);
}

} // namespace Stackfall::Shared::ListExtension
