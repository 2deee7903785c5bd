/*
 * Looks up elements by a key or a value, and adds whole collections to a set. The `FindBy`
 * functions return pointers into the caller's range, so they must not outlive it or a change that
 * moves its elements, such as a vector growing.
 */
#pragma once

#include "utility/Namespaces.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace Utility {

/// The first element whose projection equals the key, or null: `FindBy(doors, &Door::id, 7)`.
template <std::ranges::range Range, class Projection, class Key>
auto* FindBy(Range& range, Projection projection, const Key& key) {
    const auto found = std::ranges::find(range, key, projection);
    return found != std::ranges::end(range) ? std::addressof(*found) : nullptr;
}

/// Every element whose projection equals the key, in order.
template <std::ranges::range Range, class Projection, class Key>
auto FindAllBy(Range& range, Projection projection, const Key& key) {
    // The element type is whatever pointer `FindBy` would return, so a const range gives pointers
    // to const. The call inside `decltype` is never run.
    std::vector<decltype(FindBy(range, projection, key))> found;
    for (auto& element : range) {
        if (std::invoke(projection, element) == key)
            found.push_back(std::addressof(element));
    }
    return found;
}

template <std::ranges::range Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

namespace Extensions::HashSetExtensions {

template <class Set, std::ranges::range Collection>
void AddRange(Set& hashset, const Collection& collection) {
    // With a standard set, elements that are already there are skipped.
    for (const auto& element : collection)
        hashset.insert(element);
}

} // namespace Extensions::HashSetExtensions

} // namespace Utility
