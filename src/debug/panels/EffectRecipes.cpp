/*
 * Lists the effects that the battle panel can add, each as a label with a maker. A plain recipe
 * stores constructor arguments and builds a new effect from them at each call, ignoring the
 * target. The shackle has its own maker, because it needs a die of the first target.
 */
#include "debug/panels/EffectRecipes.h"

#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/buffs/StaminaRegenEffect.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/ShackleEffect.h"
#include "battle/effects/debuffs/StressedEffect.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/effects/passives/DeathPassives.h"
#include "battle/effects/passives/HealthPassives.h"
#include "battle/effects/passives/StandingPassives.h"
#include "battle/effects/passives/WeedEffect.h"
#include "battle/entities/GameplayEntity.h"
#include "content/ContentConstants.h"

namespace Kestrun::Debugs {
namespace {

// It stays a pointer when a recipe stores it, which is valid at any later call because the literal
// lives as long as the program.
constexpr const char* SpawnedEnemy = "undead_1";

/// Labelled with the name of the effect's type.
template <class Effect, class... Args>
EffectRecipe Recipe(Args... args) {
    // One effect is built here just to ask for its type, so the constructor also runs once while
    // the list is made.
    return {EnumName(Effect(args...).Type()),
            [args...](const GameplayEntity&) { return std::make_shared<Effect>(args...); }};
}

/// Meant: every target's shackle names the same die.
std::shared_ptr<EntityEffect> ShackleFirstDie(const GameplayEntity& firstTarget) {
    const GameplayDice& dice = firstTarget.AssignedDice();
    // With no first die the result is null, and the panel then adds nothing.
    return dice.empty() || !dice.front() ? nullptr : std::make_shared<ShackleEffect>(*dice.front());
}

} // namespace

std::vector<EffectRecipe> EffectRecipes() {
    // The constants are copied into the recipes when the list is built.
    const ContentConstants& constants = ContentConstants::Instance();
    // The numbers are the effect's constructor arguments: the entry for DodgeEffect with 2 creates
    // DodgeEffect(2) at each call.
    return {
        Recipe<TauntEffect>(),
        Recipe<MagicBarrierEffect>(),
        Recipe<CursedEffect>(SpawnedEnemy),
        Recipe<DodgeEffect>(2),
        Recipe<LeechEffect>(2),
        Recipe<CounterEffect>(5),
        Recipe<WeakEffect>(2),
        Recipe<MoldEffect>(2),
        Recipe<CrippledEffect>(2),
        Recipe<ExhaustedEffect>(2),
        Recipe<VenomEffect>(20),
        Recipe<StaminaRegenEffect>(2),
        Recipe<SlowEffect>(constants.slowValue, 2),
        {"ShackleEffect", ShackleFirstDie},
        Recipe<SecondWindEffect>(50),
        Recipe<MomentumEffect>(),
        Recipe<BlessedEffect>(3),
        Recipe<DrunkEffect>(3),
        Recipe<CowardEffect>(),
        Recipe<FocusedEffect>(1, constants.focusReq, constants.focusBonus),
        Recipe<ProtectionEffect>(1),
        Recipe<DeepBreathEffect>(constants.deepBreathValue, 1),
        Recipe<OssifiedEffect>(1),
        Recipe<CorneredEffect>(1, 1),
        Recipe<StressedEffect>(1),
        Recipe<StickyEffect>(),
        Recipe<ShortBreathEffect>(),
        Recipe<DazedEffect>(50, 1),
        Recipe<WeedEffect>(SpawnedEnemy),
        Recipe<SpawnWeedEffect>(SpawnedEnemy),
        Recipe<ToxicBlastEffect>(50, 50),
        Recipe<ThornyEffect>(2),
        Recipe<RabidEffect>(5, 1),
        Recipe<HeavyEffect>(1),
        Recipe<HybridEffect>(std::vector{10, 5}, 1),
        Recipe<BloomingEffect>(5, 5),
    };
}

} // namespace Kestrun::Debugs
