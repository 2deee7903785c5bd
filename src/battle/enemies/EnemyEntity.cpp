/*
 * Holds an enemy's intentions as prepared commands and takes it through its life from content to
 * removal. Planning fills the commands, deaths prune their targets, and a change to the list is
 * announced through one event. An enemy that is to come back sheds its dice and effects at once
 * but stays in the row, where a timer on its own node later replaces it with its successor.
 */
#include "battle/enemies/EnemyEntity.h"

#include "battle/GameplayController.h"
#include "battle/GameplayEvents.h"
#include "battle/actions/DieAction.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/effects/EntityEffect.h"
#include "battle/enemies/EnemyReviveTimer.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"

#include <algorithm>

namespace Kestrun::Gameplay {

// Keeps a pointer to the content, which must therefore outlive the enemy.
void EnemyEntity::Init(const ContentEnemies::ParsedEnemy& content) {
    enemyContent = &content;
    InitCharacter(content.characterID);
    InitHealth(content.enemyHealth);
    InitStamina(content.enemyStamina);

    lifetimeSubscriptions += GameplayEvents::OnEntityDied_.Subscribe([this] { CheckPreparedCommands(); });
    // Added before the effects below, so that the starting effects are announced too.
    OnEffectsChanged.AddListener([] { GameplayEvents::OnEnemyEffectsChanged.Raise(); });
    for (const auto& effect : content.enemyEffects)
        AddEffect(EntityEffect::CreateEffect(effect));
}

std::string EnemyEntity::Name() const {
    return CharacterContent().NameTranslation();
}

void EnemyEntity::PrepareCommand(GameplayDie& die, const std::vector<Target>& targets) {
    const auto command = preparedDieCommands.emplace_back(std::make_shared<UseDieCommand>(die, targets));
    HeroEntity& hero = *GameplayHeroController::Instance()->Hero();
    // Actions aimed at other enemies, such as heals, are not announced to the hero.
    for (const auto& action : command->DieActions()) {
        if (action->TargetEntity() == &hero)
            hero.AssignIncomingAction(action);
    }
    OnPreparedCommandsChanged.Raise();
}

// Does not withdraw what was announced to the hero: EnemyAI::PrepareActions clears that once for
// all enemies.
void EnemyEntity::ClearPreparedCommands() {
    preparedDieCommands.clear();
    OnPreparedCommandsChanged.Raise();
}

bool EnemyEntity::HasCommandPrepared(const GameplayDie& die) const {
    // Compares addresses, so two dice with equal sides remain different dice.
    return std::ranges::any_of(preparedDieCommands,
                               [&die](const auto& command) { return command->SourceDie() == &die; });
}

void EnemyEntity::CheckPreparedCommands() {
    for (const auto& command : preparedDieCommands)
        command->RemoveFallenTargets();
    OnPreparedCommandsChanged.Raise();
}

void EnemyEntity::HighlightSelectedTargets(bool highlight) {
    for (const auto& command : preparedDieCommands) {
        for (GameplayEntity* entity : command->TargetEntities()) {
            if (entity)
                Target(*entity).SetHighlighted(highlight);
        }
    }
}

void EnemyEntity::InitReviving(const std::string& spawnEnemyID) {
    SetState(EntityState::Reviving);
    SetTargetable(false);

    auto& timer = EnemyReviveTimer::AddReviveTimerComponent(*this, ReviveRounds);
    timer.OnUpdated.AddListener(
        [this](int roundsLeft) { BattlePresentation::View().ReviveCounter(*this, roundsLeft); });
    // The ID is copied, because the caller's string need not live until the timer ends.
    timer.OnFinished.AddListener([this, spawnEnemyID] { FinishReviving(spawnEnemyID); });
    // The timer reports only after it has counted down, so the starting number is shown by hand: 2
    // here, then 1 and 0 from the timer.
    BattlePresentation::View().ReviveCounter(*this, timer.CounterTotal());
    BattlePresentation::View().ReviveStarted(*this);
    DespawnEntity();
}

void EnemyEntity::FinishReviving(const std::string& spawnEnemyID) {
    SetState(EntityState::Dead);
    auto& enemies = *GameplayEnemiesController::Instance();
    // The successor is inserted while this enemy still has an index. Despawning first would lose
    // the place, and destroy this enemy too early.
    EnemyEntity& successor = enemies.SpawnEnemy(spawnEnemyID, enemies.IndexOf(*this));
    BattlePresentation::View().EnemyRevived(successor);
    enemies.DespawnEnemy(*this);
}

void EnemyEntity::DieClicked(GameplayDie& die) {
    GameplayController::Instance()->EnemyDieClicked(die);
}

void EnemyEntity::DespawnEntity() {
    lifetimeSubscriptions.Clear();
    BattlePresentation::View().EnemyDiceRemoving(*this);
    // The list is emptied before the dice are destroyed. That also lets this run twice, as it does
    // for a reviving enemy: once when it falls and again when it is replaced.
    GameplayEnemiesController::Instance()->diceController->DestroyDice(std::exchange(assignedDice, {}));
    ClearAllEffects();
}

} // namespace Kestrun::Gameplay
