/*
 * Works out where a die may be dropped and what the drop then hits. `GetPossibleTargets` puts the
 * combatants and their dice through the die's own check, and `GetTargets` widens the chosen one to
 * the shape of the rolled side. Nothing is stored, so an answer holds only while the roll and the
 * enemies' row stay the same.
 */
#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/hero/HeroEntity.h"

namespace Kestrun::Gameplay {

// Hero and Enemy are absolute, not relative to the roller: an enemy's die that wants Enemy accepts
// its own side and refuses the hero.
bool GameplayDie::CorrectEntityType(const GameplayEntity& targetEntity) const {
    const TargetEntityType wanted = TargetEntity();
    return wanted == TargetEntityType::Any ||
           wanted == (targetEntity.IsHero() ? TargetEntityType::Hero : TargetEntityType::Enemy);
}

std::vector<Target> GameplayDie::GetPossibleTargets() const {
    std::vector<EntityTarget> enemies;
    for (const auto& enemy : GameplayEnemiesController::Instance()->EnemyList())
        enemies.push_back({enemy});
    return GetPossibleTargets({GameplayHeroController::Instance()->Hero()}, enemies);
}

std::vector<Target> GameplayDie::GetPossibleTargets(const EntityTarget& hero,
                                                    const std::vector<EntityTarget>& enemies) const {
    std::vector<Gameplay::Target> targets;
    // A die without an owner, or whose owner cannot act, has no targets at all.
    if (!dieOwner || !dieOwner->CanExecuteAction())
        return targets;

    const auto offer = [&](const Gameplay::Target& target) {
        if (IsTargetCorrect(target))
            targets.push_back(target);
    };
    const auto offerWithDice = [&](GameplayEntity& entity) {
        offer(entity);
        for (const auto& die : entity.AssignedDice())
            offer(*die);
    };
    // The hero may be empty and is then skipped, but each entry in `enemies` has to hold an
    // entity.
    if (hero.entity)
        offerWithDice(*hero.entity);
    for (const EntityTarget& enemy : enemies)
        offerWithDice(*enemy.entity);
    return targets;
}

std::vector<Target> GameplayDie::GetTargets(const Gameplay::Target& selectedTarget) const {
    // Comes before the shape: a drop on a die hits that die alone, even if the rolled side is
    // Multi or All.
    if (selectedTarget.Die())
        return {selectedTarget};

    switch (Target()) {
    // Ignores where the die was dropped and needs an owner.
    case TargetType::Self: return {*dieOwner};
    case TargetType::Single: return {selectedTarget};
    case TargetType::MultiLeft:
    case TargetType::MultiRight:
    case TargetType::Multi: return GetMultiTargets(selectedTarget, Target());
    case TargetType::All: {
        // Meant: "all" is the enemies' row, whoever rolled it.
        std::vector<Gameplay::Target> row;
        for (const auto& enemy : GameplayEnemiesController::Instance()->EnemyList())
            row.emplace_back(*enemy);
        return row;
    }
    case TargetType::None: break;
    }
    return {};
}

std::vector<Target> GameplayDie::GetMultiTargets(const Gameplay::Target& selectedTarget, TargetType shape) {
    if (!selectedTarget.Entity())
        return {};
    std::vector<Gameplay::Target> targets{selectedTarget};
    const EnemyEntity* enemy = selectedTarget.Enemy();
    // The hero has no neighbours, so a Multi shape hits just him.
    if (!enemy)
        return targets;

    // A neighbour is hit whether or not it could have been aimed at.
    const auto& enemies = *GameplayEnemiesController::Instance();
    // The aimed target stays first. In a row A, B, C with B aimed at, Multi hits B, A, C,
    // MultiLeft hits B, A and MultiRight hits B, C. At the end of the row the missing neighbour is
    // null and drops out.
    if (EnemyEntity* left = enemies.GetEnemyOnLeftSide(*enemy); left && shape != TargetType::MultiRight)
        targets.emplace_back(*left);
    if (EnemyEntity* right = enemies.GetEnemyOnRightSide(*enemy); right && shape != TargetType::MultiLeft)
        targets.emplace_back(*right);
    return targets;
}

} // namespace Kestrun::Gameplay
