#pragma once

#include "utility/serialization/Archive.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Utility::Serialization {

/// Stores a dictionary's value as an object of its own, under "data".
template <class T>
struct DictionaryStorage {
    T data{};

    void Describe(Archive& archive) { archive.Field("data", data); }
};

/// A small dictionary that keeps its entries in the order they were added, and is stored as two parallel lists.
/// `Storage` is what the list of values holds: the values themselves, or a `DictionaryStorage`.
template <class Key, class Value, class Storage = Value>
class SerializableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Entry> source) { CopyFrom(source); }

    /// Replaces the content with a range of pairs. A repeated key keeps its last value.
    template <std::ranges::input_range Pairs>
    void CopyFrom(const Pairs& source) {
        SerializableDictionary copy;
        for (const auto& [key, value] : source)
            copy[key] = value;
        *this = std::move(copy);
    }

    /// Adds the key if it is new.
    Value& operator[](const Key& key) {
        Value* const found = Find(key);
        return found ? *found : entries.emplace_back(key, Value{}).second;
    }

    const Value& At(const Key& key) const {
        const Value* const found = Find(key);
        if (!found)
            throw std::out_of_range("The key is not in the dictionary.");
        return *found;
    }

    Value* Find(const Key& key) { return FindIn(entries, key); }
    const Value* Find(const Key& key) const { return FindIn(entries, key); }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
    bool Contains(const Entry& entry) const { return std::ranges::find(entries, entry) != entries.end(); }

    void Add(Key key, Value value) {
        if (ContainsKey(key))
            throw std::invalid_argument("The key is already in the dictionary.");
        entries.emplace_back(std::move(key), std::move(value));
    }

    void Add(Entry entry) { Add(std::move(entry.first), std::move(entry.second)); }

    bool Remove(const Key& key) { return Erase(std::ranges::find(entries, key, &Entry::first)); }
    /// Only if the key has this very value.
    bool Remove(const Entry& entry) { return Erase(std::ranges::find(entries, entry)); }

    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }
    auto Keys() const { return std::views::keys(entries); }
    auto Values() const { return std::views::values(entries); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    void Describe(Archive& archive) {
        std::optional<std::vector<Key>> keys;
        std::optional<std::vector<Storage>> values;
        if (!archive.IsReading()) {
            keys.emplace();
            values.emplace();
            for (const auto& [key, value] : entries) {
                keys->push_back(key);
                values->push_back(Storage{value});
            }
        }
        archive.Field("m_keys", keys);
        archive.Field("m_values", values);

        // Lists that do not pair up leave the dictionary as it was.
        if (!archive.IsReading() || !keys || !values || keys->size() != values->size())
            return;
        Clear();
        for (std::size_t index = 0; index < keys->size(); ++index)
            (*this)[(*keys)[index]] = std::move(Unwrap((*values)[index]));
    }

private:
    static auto* FindIn(auto& entries, const Key& key) {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry != entries.end() ? &entry->second : nullptr;
    }

    bool Erase(std::vector<Entry>::iterator entry) {
        if (entry == entries.end())
            return false;
        entries.erase(entry);
        return true;
    }

    static Value& Unwrap(Value& value) { return value; }
    static Value& Unwrap(DictionaryStorage<Value>& storage) { return storage.data; }

    std::vector<Entry> entries;
};

} // namespace Utility::Serialization
