#pragma once

#include "battle/spells/SpellAction.h"

namespace Kestrun::Gameplay {

/// Stands in for a spell that has a row but no rule: it can be cast on anything at any time, and does nothing.
class SpellMock final : public SpellAction {
public:
    SpellMock() : SpellAction(EmptyRow) {}

    bool IsTargetValid(const Target& target) const override { return static_cast<bool>(target); }
    bool CanBeUsed() const override { return true; }
    void UseOnTarget(const Target&) const override {}

private:
    static inline const ContentSpells::ParsedSpell EmptyRow;
};

} // namespace Kestrun::Gameplay
