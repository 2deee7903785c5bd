#include "engine/app/SlotTable.h"

#include <utility>

namespace Engine {

std::size_t SlotKey::Assign() const {
    static std::size_t keyCount = 0;
    return index = ++keyCount;
}

void SlotTable::Put(const SlotKey& key, std::shared_ptr<void> value) {
    if (key.Index() >= values.size())
        values.resize(key.Index() + 1);
    std::erase(order, key.Index());
    order.push_back(key.Index());
    values[key.Index()].swap(value);
}

void SlotTable::Clear() {
    // A destructor may ask for another entry, even one that is gone and so is made again.
    while (!order.empty()) {
        const auto newest = std::exchange(values[order.back()], nullptr);
        order.pop_back();
    }
}

} // namespace Engine
