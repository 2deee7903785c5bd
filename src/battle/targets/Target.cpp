/*
 * Decides whether a die may be aimed at a combatant or at another die, and gives typed access to
 * whichever of the two a target holds. The aim is a variant, and each alternative brings its own
 * IsCorrect. A default target holds an entity aim with an empty reference, so it converts to false
 * and no die accepts it.
 */
#include "battle/targets/Target.h"

#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/presentation/BattlePresentation.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

// Taunting enemies do not cover each other: if A and B taunt and C does not, only C is covered. A
// hero is never covered.
bool IsCoveredByTaunt(const GameplayEntity& entity) {
    const auto taunts = [](const GameplayEntity* enemy) { return enemy->HasEffect(EntityEffectType::Taunt); };
    return entity.IsEnemy() && !taunts(&entity) &&
           std::ranges::any_of(GameplayEnemiesController::Instance()->EnemyList(), taunts, &Ref<EnemyEntity>::Get);
}

} // namespace

bool EntityTarget::IsCorrect(const GameplayDie& sourceDie) const {
    if (!entity || !entity->Targetable())
        return false;
    if (sourceDie.TargetEntity() == TargetEntityType::HeroDie || sourceDie.TargetEntity() == TargetEntityType::EnemyDie)
        return false;
    // Has to come before the checks of type and taunt: a die aimed at its owner is decided here
    // alone, so a taunting ally does not block it.
    if (sourceDie.Target() == TargetType::Self)
        return entity == sourceDie.DieOwner();
    if (!sourceDie.CorrectEntityType(*entity))
        return false;
    // Meant: a taunt draws the enemies' own heals and buffs too.
    return !IsCoveredByTaunt(*entity) || sourceDie.RolledSide().HasKeyword(DieActionKeyword::Ranged);
}

bool DieTarget::IsCorrect(const GameplayDie& sourceDie) const {
    if (!targetDie || !targetDie->DieOwner())
        return false;
    // Only the first action is asked. An untap is refused on a die that can still be used, and a
    // shackle on one already shackled.
    const DieActionType action = sourceDie.GetActionType(DieActionNumber::First);
    if (action == DieActionType::UntapDice && targetDie->CanBeUsed())
        return false;
    if (action == DieActionType::DebuffShackle && targetDie->Shackled())
        return false;
    // The owner of the target die settles its kind, so a die meant for enemy dice does not accept
    // a hero's.
    return sourceDie.TargetEntity() ==
           (targetDie->DieOwner()->IsHero() ? TargetEntityType::HeroDie : TargetEntityType::EnemyDie);
}

Target::Target(GameplayEntity& entity) : aim(EntityTarget{entity}) {}

Target::Target(GameplayDie& die) : aim(DieTarget{die}) {}

GameplayEntity* Target::Entity() const {
    const auto* target = std::get_if<EntityTarget>(&aim);
    return target ? target->entity.Get() : nullptr;
}

HeroEntity* Target::Hero() const {
    return Entity() ? Entity()->AsHero() : nullptr;
}

EnemyEntity* Target::Enemy() const {
    return Entity() ? Entity()->AsEnemy() : nullptr;
}

GameplayDie* Target::Die() const {
    const auto* target = std::get_if<DieTarget>(&aim);
    return target ? target->targetDie.Get() : nullptr;
}

bool Target::IsCorrect(const GameplayDie& sourceDie) const {
    return std::visit([&sourceDie](const auto& target) { return target.IsCorrect(sourceDie); }, aim);
}

void Target::SetHighlighted(bool highlight) {
    // An empty target, or one whose object is gone, stops here and never reaches the view.
    if (*this)
        BattlePresentation::View().SetHighlighted(*this, highlight);
}

void Target::SetDimmed(bool dimmed) {
    if (*this)
        BattlePresentation::View().SetDimmed(*this, dimmed);
}

} // namespace Kestrun::Gameplay
