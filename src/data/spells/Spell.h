#pragma once

#include "content/ContentSpells.h"
#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

/// A spell with the charges that the player holds of it. Casting it in battle takes mana and one charge.
class Spell final : public Tracked {
public:
    Event<> OnChargesChanged;

    explicit Spell(const ContentSpells::ParsedSpell& content);

    const ContentSpells::ParsedSpell& SpellContent() const { return content; }
    Content::SpellID SpellID() const { return content.spellID; }
    std::string Name() const;
    std::string Description() const;
    /// A premium spell's charges have no cap.
    bool IsPremium() const { return content.premium; }
    int SoftCost() const { return content.costSoft; }
    int HardCost() const { return content.costHard; }
    int ManaCost() const { return 1; }

    int Charges() const;
    /// Does not save; `SpellManager::AddSpellCharges` does.
    void AddCharges(int quantity);
    /// False when there is none left. The menu's next save stores the count.
    bool TryToUseCharge();

private:
    void SetCharges(int charges);

    const ContentSpells::ParsedSpell& content;
};

} // namespace Kestrun
