#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Names one entry of every `SlotTable`. It takes its number on first use, so it needs no static initialiser.
class SlotKey {
public:
    std::size_t Index() const { return index != 0 ? index : Assign(); }

private:
    std::size_t Assign() const;

    mutable std::size_t index = 0;
};

/// Owns objects of any type under their keys, and destroys them newest first.
class SlotTable {
public:
    void* Find(const SlotKey& key) const {
        const std::size_t index = key.Index();
        return index < values.size() ? values[index].get() : nullptr;
    }
    void Put(const SlotKey& key, std::shared_ptr<void> value);
    void Clear();
    bool IsEmpty() const { return order.empty(); }

private:
    std::vector<std::shared_ptr<void>> values;
    std::vector<std::size_t> order;
};

} // namespace Engine
