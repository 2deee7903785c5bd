#include "battle/previews/DieUseResultCalculator.h"

#include "battle/actions/DieAction.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

ActionResult DieUseResultCalculator::CalculateDieActionResult(const DieAction& action) {
    ActionResult result;
    GameplayEntity* source = action.SourceEntity();
    const GameplayDie* die = action.SourceDie();
    if (!source || !source->IsAlive() || source->HasStun() || !die || die->Shackled() || action.TargetDie())
        return result;

    result.AddEntityChange(*source, action.ExpectedSourceChange());
    GameplayEntity* target = action.TargetEntity();
    if (action.HasKeyword(DieActionKeyword::Self))
        target = source;
    if (target)
        result.AddEntityChange(*target, action.ExpectedTargetChange());
    return result;
}

ActionResult DieUseResultCalculator::CalculateCommandResult(const UseDieCommand& command) {
    const GameplayDie& die = *command.SourceDie();
    GameplayEntity& user = *die.DieOwner();
    const int cost = die.RolledSide().StaminaCost();

    ActionResult result;
    result.AddStaminaChange(user, -cost);
    if (user.HasEffect(EntityEffectType::Crippled))
        result.AddHealthChange(user, -cost);
    for (const auto& action : command.DieActions())
        result += CalculateDieActionResult(*action);
    return result;
}

} // namespace Kestrun::Gameplay
