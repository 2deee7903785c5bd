/*
 * Looks up, changes and describes spell charges, with GetSpellData as the one way to an entry.
 */
#include "data/records/SpellsData.h"

#include "data/records/FindOrAdd.h"
#include "data/records/SaturatingAdd.h"

namespace Kestrun {

void SpellsData::SpellData::Describe(Archive& archive) {
    archive.Field("spellId", spellId);
    archive.Field("quantity", quantity);
}

SpellsData::SpellData& SpellsData::GetSpellData(SpellID spell) {
    return FindOrAdd(spellQuantities, spell, &SpellData::SpellId);
}

void SpellsData::AddSpellQuantity(SpellID spell, int quantity) {
    // The read appends a missing spell with 0 charges, and the write finds that same entry. No
    // floor applies: 3 charges plus -5 gives -2.
    SetSpellQuantity(spell, SaturatingAdd(GetSpellQuantity(spell), quantity));
}

void SpellsData::Describe(Archive& archive) {
    archive.Field("spellQuantities", spellQuantities);
}

} // namespace Kestrun
