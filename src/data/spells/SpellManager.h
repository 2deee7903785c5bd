#pragma once

#include "core/Manager.h"
#include "data/spells/Spell.h"

#include <deque>
#include <vector>

namespace Kestrun {

/// Holds a `Spell` for every spell of the content but `Clockwork`, which cannot be owned.
class SpellManager final : public Core::Manager<SpellManager> {
public:
    void Init() override;

    /// In content order.
    std::vector<Ref<Spell>> SpellList();
    /// None for one that cannot be owned.
    Ref<Spell> GetSpell(SpellID spellID);

    /// These save.
    void AddSpellCharges(Spell& spell, int quantity);
    void AddSpellCharges(int spellID, int quantity);

    bool IsEveryCommonSpellFull() const;
    /// The spellbook's prices.
    int AllCommonSpellsSoftCost() const;
    int RandomRareSpellSoftCost() const;

private:
    std::deque<Spell> spells;
};

} // namespace Kestrun
