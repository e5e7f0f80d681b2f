#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

/// List operations. Those that give an element throw on an empty list.
namespace wk::ListExtension {

/// Shared by all lists, and seeded with the millisecond of its first use.
RandomGenerator& Generator();

inline std::size_t DrawIndex(std::size_t count) {
    return static_cast<std::size_t>(Generator().Range(0, static_cast<int>(count)));
}

template <class List>
void Shuffle(List& list) {
    for (std::size_t count = list.size(); count > 1; --count) std::swap(list[DrawIndex(count)], list[count - 1]);
}

template <class List>
auto& GetRandom(List& list) {
    return list.at(DrawIndex(list.size()));
}

template <class List>
void AddFront(List& list, typename List::value_type item) {
    list.insert(list.begin(), std::move(item));
}

template <class List>
auto& Back(List& list) {
    return list.at(list.size() - 1);
}

template <class List>
auto RemoveBack(List& list) {
    auto last = std::move(Back(list));
    list.pop_back();
    return last;
}

}  // namespace wk::ListExtension
