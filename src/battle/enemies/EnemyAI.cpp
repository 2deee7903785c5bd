/*
 * Plans the enemies' dice in three passes over the same row: damage to the hero, then heals and
 * shields, then whatever is left at random. A die that got a command in one pass is skipped by the
 * next, so the order of the passes is the order of preference. The constructor fixes who takes
 * part, and the plans themselves are stored in the enemies.
 */
#include "battle/enemies/EnemyAI.h"

#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/hero/HeroEntity.h"
#include "utility/collections/RandomPicks.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

/// The cost is not reserved, so an enemy may plan more than it can pay for.
bool NeedsPlan(const EnemyEntity& enemy, const GameplayDie& die) {
    return !die.RolledSide().IsEmpty() && !die.Shackled() && !enemy.HasCommandPrepared(die) &&
           enemy.Stamina() >= die.RolledSide().StaminaCost();
}

// A wrong target leaves the die without a command, so a later pass can still take it.
void PlanIfCorrect(EnemyEntity& enemy, GameplayDie& die, const Target& target) {
    if (target.IsCorrect(die))
        enemy.PrepareCommand(die, die.GetTargets(target));
}

std::vector<Target> RandomTargets(EnemyEntity& enemy, const GameplayDie& die) {
    std::vector<Target> possible = die.GetPossibleTargets();
    if (possible.empty())
        return {};
    // Self ignores which targets are possible, as long as there is one.
    switch (die.Target()) {
    case TargetType::Self: return {enemy};
    case TargetType::Single: return {IEnumerableExtensions::RandomElement(possible)};
    case TargetType::All: return possible;
    default: return {};
    }
}

/// Of equals, the leftmost.
template <class Key>
EnemyEntity* Lowest(const std::vector<EnemyEntity*>& enemies, Key key) {
    // The empty case has to be caught here, since the minimum of an empty range is undefined.
    return enemies.empty() ? nullptr : std::ranges::min(enemies, {}, key);
}

} // namespace

EnemyAI::EnemyAI() : hero(*GameplayHeroController::Instance()->Hero()) {
    for (EnemyEntity* enemy : GameplayEnemiesController::Instance()->EnemyList()) {
        if (enemy->IsAlive() && enemy->CanExecuteAction())
            enemies.push_back(enemy);
    }
}

void EnemyAI::PrepareActions() {
    // Meant: an enemy that cannot act keeps the plan that it had.
    for (EnemyEntity* enemy : enemies)
        enemy->ClearPreparedCommands();
    // PrepareCommand announces actions to the hero, so the old announcements must go before the
    // first pass.
    hero.ClearIncomingActions();

    RunPass(&EnemyAI::PlanOffensive);
    RunPass(&EnemyAI::PlanDefensive);
    RunPass(&EnemyAI::PlanAtRandom);

    // The random pass gives a command to each die that reaches it, so an enemy is left without a
    // plan only if its dice are all empty, shackled or too costly, or it has none.
    for (const EnemyEntity* enemy : enemies) {
        if (!enemy->PreparedDieCommands().empty())
            continue;
        for (const auto& die : enemy->AssignedDice())
            die->AllowUse(false);
    }
}

void EnemyAI::RunPass(Pass pass) const {
    for (EnemyEntity* enemy : enemies) {
        for (const auto& die : enemy->AssignedDice()) {
            if (NeedsPlan(*enemy, *die))
                (this->*pass)(*enemy, *die);
        }
    }
}

void EnemyAI::PlanOffensive(EnemyEntity& enemy, GameplayDie& die) const {
    if (die.GetActionType(DieActionNumber::First) == DieActionType::Damage)
        PlanIfCorrect(enemy, die, hero);
}

void EnemyAI::PlanDefensive(EnemyEntity& enemy, GameplayDie& die) const {
    // Only the first action decides; a second one does not matter here. The pointers below cannot
    // be null, because a pass runs only for an enemy in the list.
    const DieActionType action = die.GetActionType(DieActionNumber::First);
    if (action == DieActionType::Heal)
        PlanIfCorrect(enemy, die, *GetEnemyWithLowestHPPercent());
    else if (action == DieActionType::Shield)
        PlanIfCorrect(enemy, die, *GetEnemyWithLowestHPAndSP());
}

void EnemyAI::PlanAtRandom(EnemyEntity& enemy, GameplayDie& die) const {
    // No correctness check is made, and even an empty list of targets makes a command.
    enemy.PrepareCommand(die, RandomTargets(enemy, die));
}

EnemyEntity* EnemyAI::GetEnemyWithLowestHPPercent() const {
    // Meant: in whole numbers all the wounded are equal, so the leftmost of them is chosen.
    return Lowest(enemies, [](const EnemyEntity* enemy) {
        // 5 of 20 and 19 of 20 both give 0, while 20 of 20 gives 1.
        return enemy->MaxHealth() != 0 ? enemy->Health() / enemy->MaxHealth() : 0;
    });
}

EnemyEntity* EnemyAI::GetEnemyWithLowestHPAndSP() const {
    // Health 10 without a shield comes before health 6 with shield 5, which counts as 11.
    return Lowest(enemies, [](const EnemyEntity* enemy) { return enemy->Health() + enemy->Shield(); });
}

} // namespace Kestrun::Gameplay
