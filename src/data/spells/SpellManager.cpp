/*
 * Fills the list of ownable spells from the content in `Init`, then looks spells up, adds charges
 * and reads prices from the constants. Both ways of adding charges end in the overload that takes
 * a `Spell`, which saves after the count has changed.
 */
#include "data/spells/SpellManager.h"

#include "content/ContentConstants.h"
#include "data/save/GameData.h"
#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun {

void SpellManager::Init() {
    Manager::Init();
    spells.clear();
    // Each spell keeps a reference to its row, not a copy, so the content's rows must outlive the
    // list.
    for (const auto& row : ContentSpells::Instance().spells) {
        if (row.spellID != SpellID::Clockwork)
            spells.emplace_back(row);
    }
}

std::vector<Ref<Spell>> SpellManager::SpellList() {
    return {spells.begin(), spells.end()};
}

Ref<Spell> SpellManager::GetSpell(SpellID spellID) {
    return FindBy(spells, &Spell::SpellID, spellID);
}

void SpellManager::AddSpellCharges(Spell& spell, int quantity) {
    spell.AddCharges(quantity);
    GameData::Save();
}

void SpellManager::AddSpellCharges(int spellID, int quantity) {
    if (const Ref<Spell> spell = GetSpell(static_cast<SpellID>(spellID)))
        AddSpellCharges(*spell, quantity);
    else
        Engine::Log::Warning("Spell {} cannot be owned, so it gets no charges.", spellID);
}

// Premium spells pass without a look at their charges, as they have no cap to reach. An empty list
// gives true.
bool SpellManager::IsEveryCommonSpellFull() const {
    const int cap = ContentConstants::Instance().spellsCommonCap;
    return std::ranges::all_of(spells,
                               [cap](const Spell& spell) { return spell.IsPremium() || spell.Charges() >= cap; });
}

int SpellManager::AllCommonSpellsSoftCost() const {
    return ContentConstants::Instance().commonSpellSoftCost;
}

int SpellManager::RandomRareSpellSoftCost() const {
    return ContentConstants::Instance().rareSpellSoftCost;
}

} // namespace Kestrun
