/*
 * Gives heroes their passives in two ways: some act on the start of the player's action phase,
 * others answer a hook inherited from HeroUnique. Their numbers come from PassiveValue, where the
 * meaning of an index differs from hero to hero. Init has to run before any of them, as it stores
 * the hero and the values.
 */
#include "battle/uniques/HeroPassives.h"

#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "utility/collections/RandomPicks.h"

namespace Kestrun::Gameplay {

void HeroSirRalf::Init(HeroEntity& entity) {
    HeroUnique::Init(entity);
    lifetimeSubscriptions +=
        PlayerActionsPhase::OnPhaseStart.Subscribe([this] { heroEntity->AddShield(PassiveValue(0)); });
}

int HeroJarvo::ActionValueBonus() const {
    const int bonus = PassiveValue(0);
    const int healthThreshold = PassiveValue(1);
    // Compares health in points, threshold included: with a threshold of 10, a hero at 10 gets the
    // bonus and one at 11 does not.
    return heroEntity->Health() <= healthThreshold ? bonus : 0;
}

int HeroDeidre::DamageBonus(const GameplayEntity& target) const {
    const auto percentThreshold = static_cast<float>(PassiveValue(0));
    const int bonus = PassiveValue(1);
    // Compares a percentage, not points. The values are also ordered the other way round from
    // HeroJarvo: threshold first, then bonus.
    return target.HealthPercent() <= percentThreshold ? bonus : 0;
}

void HeroHortus::Init(HeroEntity& entity) {
    HeroUnique::Init(entity);
    lifetimeSubscriptions += PlayerActionsPhase::OnPhaseStart.Subscribe([this] { PoisonRandomEnemy(); });
}

void HeroHortus::PoisonRandomEnemy() const {
    // Meant: the pick may fall on a reviving enemy, and is then wasted.
    if (const auto enemy = IEnumerableExtensions::RandomElement(GameplayEnemiesController::Instance()->EnemyList()))
        enemy->AddEffect(std::make_shared<VenomEffect>(PassiveValue(0)));
}

void HeroUshma::OnTormentDealt() {
    heroEntity->ApplyHeal(PassiveValue(0));
}

} // namespace Kestrun::Gameplay
