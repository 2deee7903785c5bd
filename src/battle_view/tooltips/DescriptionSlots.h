#pragma once

#include "battle_view/tooltips/EffectDescription.h"

#include <span>

namespace Kestrun {

/// Fills a layout's fixed rows in order. All start hidden, and what does not fit is dropped.
class DescriptionSlots {
public:
    DescriptionSlots(std::span<const Ref<EffectDescription>> slots, std::size_t firstSlot)
        : slots(slots), firstSlot(firstSlot), next(firstSlot) {
        for (const auto& slot : slots)
            slot->SetActive(false);
    }

    bool IsEmpty() const { return next == firstSlot; }

    template <class Fill>
    void Add(Fill fill) {
        if (next >= slots.size())
            return;
        EffectDescription& row = *slots[next++];
        fill(row);
        row.SetActive(true);
    }

private:
    std::span<const Ref<EffectDescription>> slots;
    std::size_t firstSlot;
    std::size_t next;
};

} // namespace Kestrun
