#pragma once

#include "content/enums/SpellID.h"
#include "utility/serialization/Archive.h"

#include <deque>

namespace Kestrun {

/// The saved spell charges. Asking about a spell gives it an entry; nothing here saves.
class SpellsData {
public:
    /// The charges of one spell.
    class SpellData {
    public:
        explicit SpellData(SpellID spellId = {}, int quantity = 0) : spellId(spellId), quantity(quantity) {}

        SpellID SpellId() const { return spellId; }
        int Quantity() const { return quantity; }
        void SetQuantity(int value) { quantity = value; }

        void Describe(Archive& archive);

    private:
        SpellID spellId;
        int quantity;
    };

    SpellData& GetSpellData(SpellID spell);
    int GetSpellQuantity(SpellID spell) { return GetSpellData(spell).Quantity(); }
    void SetSpellQuantity(SpellID spell, int quantity) { GetSpellData(spell).SetQuantity(quantity); }
    /// Knows nothing of caps, and takes a negative quantity too.
    void AddSpellQuantity(SpellID spell, int quantity);

    void Describe(Archive& archive);

private:
    std::deque<SpellData> spellQuantities;
};

} // namespace Kestrun
