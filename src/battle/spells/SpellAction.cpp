/*
 * Turns a spell's ID into the object that carries out its rule, and holds the checks and helpers
 * that those rules share. SpellAction keeps a reference to the content row, not a copy, so the row
 * has to outlive the action. CanBeUsed and IsTargetValid have to be asked before UseOnTarget or
 * GetUseResult, because ResultFor and the spells that act on an entity dereference it unchecked.
 */
#include "battle/spells/SpellAction.h"

#include "battle/GameplayCore.h"
#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/spells/DiceSpells.h"
#include "battle/spells/EnemySpells.h"
#include "battle/spells/HeroSpells.h"
#include "battle/spells/SpellApplyEffect.h"
#include "battle/spells/SpellMock.h"
#include "localization/LocalizationManager.h"

#include <vector>

namespace Kestrun::Gameplay {

std::unique_ptr<SpellAction> SpellAction::CreateSpellAction(Content::SpellID spellID) {
    // The lookup comes before the switch, so an ID without a row throws even where the switch
    // would end in the mock.
    const auto& row = Required(ContentSpells::Instance().GetSpell(spellID), "spell {}", EnumName(spellID));
    const auto onHero = [&row](EntityEffectType type) {
        return std::make_unique<SpellApplyEffect>(row, type, TargetEntityType::Hero, TargetType::Single);
    };
    const auto onAllEnemies = [&row](EntityEffectType type) {
        return std::make_unique<SpellApplyEffect>(row, type, TargetEntityType::Enemy, TargetType::All);
    };

    using enum Content::SpellID;
    switch (spellID) {
    case Reroll: return std::make_unique<SpellReroll>(row);
    case Clockwork: return std::make_unique<SpellRestartTurn>(row);
    case Cleanse: return std::make_unique<SpellClearDebuffs>(row);
    case Heal: return std::make_unique<SpellHeal>(row);
    case Rest: return std::make_unique<SpellRestoreStamina>(row);
    case Blessing: return std::make_unique<SpellUpgradeDice>(row);
    case Untap: return std::make_unique<SpellUseDieAgain>(row);
    case Monentum: return std::make_unique<SpellMomentum>(row);
    case PainTransfer: return std::make_unique<SpellPainTransfer>(row);
    case Mark: return onAllEnemies(EntityEffectType::Mark);
    case Weak: return onAllEnemies(EntityEffectType::Weak);
    case Shatter: return std::make_unique<SpellShatter>(row);
    case Shackle: return std::make_unique<SpellShackle>(row);
    case Dissolve: return std::make_unique<SpellDoublePoison>(row);
    case Shield: return std::make_unique<SpellShield>(row);
    case GlobalDamage: return std::make_unique<SpellGlobalDamage>(row);
    case SecondWind: return onHero(EntityEffectType::SecondWind);
    case Invigorate: return onHero(EntityEffectType::Invigorated);
    case Pressure: return onAllEnemies(EntityEffectType::Stressed);
    case Headwind: return std::make_unique<SpellHeadwind>(row);
    case None: break;
    }
    // Reached for None and for an ID that has no case above. SpellMock refers to its own empty
    // row, so its SpellContent() is not the row found here.
    return std::make_unique<SpellMock>();
}

bool SpellAction::IsTargetValid(const Target& target) const {
    // Stays null when the target is no die. A die without an owner gives null as well, and both
    // die cases then refuse it.
    const GameplayEntity* const dieOwner = target.Die() ? target.Die()->DieOwner().Get() : nullptr;
    switch (TargetEntity()) {
    case TargetEntityType::Hero: return target.Hero() != nullptr;
    case TargetEntityType::Enemy: return target.Enemy() && IsOpenToSpells(*target.Enemy());
    case TargetEntityType::HeroDie: return dieOwner && dieOwner->IsHero();
    case TargetEntityType::EnemyDie: return dieOwner && dieOwner->IsEnemy();
    default: return false;
    }
}

bool SpellAction::CanBeUsed() const {
    return GameplayCore::Instance()->IsPlayerPhase();
}

bool SpellAction::IsOpenToSpells(const EnemyEntity& enemy) {
    return enemy.IsAlive() && !enemy.HasEffect(EntityEffectType::MagicBarrier);
}

std::string SpellAction::GetDescription(std::initializer_list<int> descriptionParams) const {
    // Keeps the order of the list, so a caller has to pass its numbers in the order in which the
    // row's text expects them.
    const std::vector<FormatArgument> arguments(descriptionParams.begin(), descriptionParams.end());
    return LocalizationManager::GetText(spellContent.descTranslationID, arguments);
}

ActionResult SpellAction::ResultFor(const Target& target, const EntityChange& change) {
    ActionResult result;
    // A die or an empty target has no entity to dereference, so this suits only spells dropped on
    // a combatant.
    result.AddEntityChange(*target.Entity(), change);
    return result;
}

} // namespace Kestrun::Gameplay
