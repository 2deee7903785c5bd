#pragma once

#include "battle/BattleFwd.h"
#include "battle/previews/ActionResult.h"
#include "battle/targets/Target.h"
#include "content/ContentSpells.h"
#include "content/enums/TargetEnums.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace Kestrun::Gameplay {

/// The rule of one spell: what it can be dropped on, when, and what it then does. It keeps no state, and knows nothing
/// of mana and charges.
class SpellAction {
public:
    explicit SpellAction(const ContentSpells::ParsedSpell& spellContent) : spellContent(spellContent) {}
    virtual ~SpellAction() = default;

    /// Throws a `ContentError` if the spell has no row.
    static std::unique_ptr<SpellAction> CreateSpellAction(Content::SpellID spellID);

    const ContentSpells::ParsedSpell& SpellContent() const { return spellContent; }
    Content::SpellID SpellID() const { return spellContent.spellID; }
    std::string Name() const { return spellContent.NameTranslation(); }
    virtual std::string Description() const { return spellContent.DescTranslation(); }

    virtual TargetEntityType TargetEntity() const { return TargetEntityType::None; }
    /// A target of the right kind; an enemy also has to be alive and free of a magic barrier. Taunt plays no part.
    virtual bool IsTargetValid(const Target& target) const;
    /// In the player's phase.
    virtual bool CanBeUsed() const;

    /// Neither of these checks again: give them a valid target.
    virtual void UseOnTarget(const Target& target) const = 0;
    virtual ActionResult GetUseResult(const Target& /*target*/) const { return {}; }

protected:
    static bool IsOpenToSpells(const EnemyEntity& enemy);
    std::string GetDescription(std::initializer_list<int> descriptionParams) const;
    /// The preview of a spell that changes only the combatant that it is dropped on.
    static ActionResult ResultFor(const Target& target, const EntityChange& change);

private:
    const ContentSpells::ParsedSpell& spellContent;
};

/// The base of a spell whose class settles what it is dropped on.
template <TargetEntityType Kind>
class SpellOn : public SpellAction {
public:
    using SpellAction::SpellAction;

    TargetEntityType TargetEntity() const final { return Kind; }
};

} // namespace Kestrun::Gameplay
