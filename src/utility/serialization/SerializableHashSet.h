/*
 * Keeps distinct elements in a vector, in order of arrival, and finds them by linear search with
 * `==`. Add is the gate that keeps out duplicates, and copying or reading a whole list passes
 * through it. The set operations and comparisons rest on Filtered, which tests each element
 * against the other set, so their cost grows with the product of both sizes.
 */
#pragma once

#include "utility/serialization/Archive.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <vector>

namespace Utility::Serialization {

/// A small set that keeps its elements in the order they were added, and is stored as a list.
template <class T>
class SerializableHashSet {
public:
    SerializableHashSet() = default;
    SerializableHashSet(std::initializer_list<T> source) { CopyFrom(source); }

    template <std::ranges::input_range Elements>
    void CopyFrom(const Elements& source) {
        // Built aside and moved in at the end, so `source` may be this very set. Of repeated
        // elements the first keeps its place: 3, 1, 3 becomes 3, 1.
        SerializableHashSet copy;
        for (const T& element : source)
            copy.Add(element);
        *this = std::move(copy);
    }

    /// Whether the element was new.
    bool Add(const T& element) {
        if (Contains(element))
            return false;
        elements.push_back(element);
        return true;
    }

    // Taken by value because the argument may be an element of this set, which the erasing would
    // shift while it is still being compared.
    bool Remove(T element) { return std::erase(elements, element) > 0; }
    void Clear() { elements.clear(); }
    bool Contains(const T& element) const { return std::ranges::find(elements, element) != elements.end(); }
    int Count() const { return static_cast<int>(elements.size()); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    void UnionWith(const SerializableHashSet& other) {
        for (const T& element : other)
            Add(element);
    }
    void IntersectWith(const SerializableHashSet& other) { elements = Filtered(other, true); }
    void ExceptWith(const SerializableHashSet& other) { elements = Filtered(other, false); }
    void SymmetricExceptWith(const SerializableHashSet& other) {
        // Taken before ExceptWith, which removes the shared elements; afterwards those would count
        // as only theirs. For {1, 2} and {2, 3} this holds 3, ExceptWith leaves 1, and the result
        // is {1, 3}. None of these are in this set, so they can be appended without Add.
        const std::vector<T> onlyTheirs = other.Filtered(*this, false);
        ExceptWith(other);
        elements.insert(elements.end(), onlyTheirs.begin(), onlyTheirs.end());
    }

    bool IsSubsetOf(const SerializableHashSet& other) const { return Filtered(other, false).empty(); }
    bool IsSupersetOf(const SerializableHashSet& other) const { return other.IsSubsetOf(*this); }
    bool IsProperSubsetOf(const SerializableHashSet& other) const {
        return Count() < other.Count() && IsSubsetOf(other);
    }
    bool IsProperSupersetOf(const SerializableHashSet& other) const { return other.IsProperSubsetOf(*this); }
    bool Overlaps(const SerializableHashSet& other) const { return !Filtered(other, true).empty(); }
    // Equal counts plus one subset test are enough because neither set holds duplicates. Order
    // plays no part.
    bool SetEquals(const SerializableHashSet& other) const { return Count() == other.Count() && IsSubsetOf(other); }

    void Describe(Archive& archive) {
        auto keys = archive.IsReading() ? std::nullopt : std::optional(elements);
        archive.Field("m_keys", keys);
        // A list that is still absent after reading leaves the set as it was, while an empty one
        // clears it.
        if (archive.IsReading() && keys)
            CopyFrom(*keys);
    }

private:
    /// The elements that are, or are not, also in `other`.
    std::vector<T> Filtered(const SerializableHashSet& other, bool inOther) const {
        std::vector<T> kept = elements;
        std::erase_if(kept, [&](const T& element) { return other.Contains(element) != inOther; });
        return kept;
    }

    std::vector<T> elements;
};

} // namespace Utility::Serialization
