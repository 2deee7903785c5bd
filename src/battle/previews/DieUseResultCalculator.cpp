/*
 * Adds up what the use of a die is expected to change. A command's preview starts with the stamina
 * cost, adds the damage that Crippled will charge, and then folds in the result of each action.
 * The actions are not carried out in between, so `CrippledCharge` has to look through the list for
 * those that would lift the charge.
 */
#include "battle/previews/DieUseResultCalculator.h"

#include "battle/actions/DieAction.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"

#include <algorithm>

namespace Kestrun::Gameplay {

ActionResult DieUseResultCalculator::CalculateDieActionResult(const DieAction& action) {
    ActionResult result;
    GameplayEntity* source = action.SourceEntity();
    const GameplayDie* die = action.SourceDie();
    if (!source || !source->IsAlive() || source->HasStun() || !die || die->Shackled() || action.TargetDie())
        return result;

    result.AddEntityChange(*source, action.ExpectedSourceChange());
    GameplayEntity* target = action.TargetEntity();
    // Self overrides the action's own target. Both changes then fall into one entry: -2 health as
    // source and +5 as target show as +3.
    if (action.HasKeyword(DieActionKeyword::Self))
        target = source;
    // Without a target the preview still holds the change to the source.
    if (target)
        result.AddEntityChange(*target, action.ExpectedTargetChange());
    return result;
}

namespace {

bool LandsOn(const DieActionList& actions, const GameplayEntity& entity, DieActionType type) {
    return std::ranges::any_of(
        actions, [&](const auto& action) { return action->Type() == type && action->TargetEntity() == &entity; });
}

/// Crippled charges the user what the side costs once its actions are done: nothing once they have cleansed it, or
/// given it a Momentum that it does not refuse.
int CrippledCharge(const DieActionList& actions, const GameplayEntity& user, int cost) {
    if (!user.HasEffect(EntityEffectType::Crippled) || LandsOn(actions, user, DieActionType::Cleanse))
        return 0;
    if (LandsOn(actions, user, DieActionType::BuffMomentum) && !user.RefusesBuffs())
        return 0;
    return cost;
}

} // namespace

ActionResult DieUseResultCalculator::CalculateCommandResult(const UseDieCommand& command) {
    // The command must have a die, and the die an owner: both are dereferenced unchecked.
    const GameplayDie& die = *command.SourceDie();
    GameplayEntity& user = *die.DieOwner();
    const int cost = die.RolledSide().StaminaCost();
    const DieActionList actions = command.DieActions();

    ActionResult result;
    result.AddStaminaChange(user, user.ExpectedStaminaDrainValue(cost));
    // For a crippled user and a cost of 3, the charge is 3 true damage on top of the stamina. A
    // free side charges nothing.
    if (const int charge = CrippledCharge(actions, user, cost); charge > 0)
        result.AddEntityChange(user, user.ExpectedDamageChange(charge, /*trueDamage=*/true));
    for (const auto& action : actions)
        result += CalculateDieActionResult(*action);
    return result;
}

} // namespace Kestrun::Gameplay
