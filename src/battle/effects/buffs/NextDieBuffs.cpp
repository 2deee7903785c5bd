/*
 * Ends a waiting buff once its bearer uses a die that qualifies. Binding subscribes to the event
 * for used dice, and the subclass's IsUsedUpBy decides which of them count.
 */
#include "battle/effects/buffs/NextDieBuffs.h"

#include "battle/GameplayEvents.h"
#include "battle/actions/DieAction.h"
#include "battle/dice/GameplayDie.h"
#include "battle/entities/GameplayEntity.h"

#include <algorithm>

namespace Kestrun::Gameplay {

bool NextDieBuff::IsAttack(const GameplayDie& die) {
    return die.HasAction(DieActionType::Damage) || die.HasAction(DieActionType::ShieldDamage);
}

void NextDieBuff::OnBind() {
    Listen(GameplayEvents::OnDieUsed.Get(), [this](const GameplayDie& die) {
        if (die.DieOwner() == Bearer() && IsUsedUpBy(die))
            RemoveEffect();
    });
}

bool BlessedEffect::WorksWithDieAction(DieActionType type) {
    return DieAction::CanBeBuffed(type);
}

// One action that can be buffed is enough, so a die with mixed actions also spends the blessing.
bool BlessedEffect::IsUsedUpBy(const GameplayDie& die) const {
    return std::ranges::any_of(
        DieActionNumbers, [&die](DieActionNumber number) { return WorksWithDieAction(die.GetActionType(number)); });
}

} // namespace Kestrun::Gameplay
