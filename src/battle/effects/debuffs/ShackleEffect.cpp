/*
 * Blocks a die as soon as the shackle is made and remembers it, so that AffectsDie can recognise
 * it by address.
 */
#include "battle/effects/debuffs/ShackleEffect.h"

#include "battle/dice/GameplayDie.h"
#include "utility/collections/Collections.h"

namespace Kestrun::Gameplay {

ShackleEffect::ShackleEffect(GameplayDie& die)
    : EntityEffect({.type = EntityEffectType::Shackled, .duration = 1, .tick = Tick::OwnTurnEnd}), shackledDies{die} {
    die.AllowUse(false);
}

bool ShackleEffect::AffectsDie(const GameplayDie& die) const {
    return FindBy(shackledDies, &Ref<GameplayDie>::Get, &die) != nullptr;
}

// The base version is not called, so only the dice are merged. The cast is unchecked: other has to
// be a ShackleEffect.
void ShackleEffect::Stack(const EntityEffect& other) {
    const GameplayDice& otherDice = static_cast<const ShackleEffect&>(other).shackledDies;
    shackledDies.insert(shackledDies.end(), otherDice.begin(), otherDice.end());
}

} // namespace Kestrun::Gameplay
