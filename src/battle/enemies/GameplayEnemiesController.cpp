/*
 * Keeps the row of enemies in order, and replans whenever the hero uses a die, a spell is used,
 * something dies or an enemy is despawned. Spawning inserts into the row and creates dice;
 * despawning strips the enemy, tells the view, shortens the row and then plans anew. The turn
 * walks a copy of the row and plays each plan command by command. Since enemies can vanish during
 * its waits, it checks them again after each one.
 */
#include "battle/enemies/GameplayEnemiesController.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/GameplayEvents.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyAI.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/presentation/BattlePresentation.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

constexpr float StepForwardSeconds = 0.8f;
constexpr float PauseAfterTurn = 0.1f;

// The reference is tested first, because an enemy may have been destroyed while a routine was
// waiting.
bool IsFighting(const Ref<EnemyEntity>& enemy) {
    return enemy && !enemy->IsGone() && enemy->IsAlive();
}

void ShowActing(EnemyEntity& enemy, bool acting) {
    enemy.HighlightSelectedTargets(acting);
    BattlePresentation::View().EnemyActing(enemy, acting);
}

} // namespace

void GameplayEnemiesController::OnStart() {
    lifetimeSubscriptions += GameplayEvents::OnDieUsed.Subscribe([this](GameplayDie& die) {
        // An enemy's own die does not cause new plans, so its turn is not replanned after each
        // command.
        if (die.DieOwner()->IsHero())
            EnemyAI_PrepareCommands();
    });
    lifetimeSubscriptions += GameplayEvents::OnSpellUsed.Subscribe([this] { EnemyAI_PrepareCommands(); });
    lifetimeSubscriptions += GameplayEvents::OnEntityDied_.Subscribe([this] { EnemyAI_PrepareCommands(); });
}

int GameplayEnemiesController::IndexOf(const GameplayEntity& enemy) const {
    const auto found = std::ranges::find_if(enemyList, [&enemy](const EnemyEntity* each) { return each == &enemy; });
    return found != enemyList.end() ? static_cast<int>(found - enemyList.begin()) : -1;
}

int GameplayEnemiesController::AliveEnemyCount() const {
    return static_cast<int>(std::ranges::count_if(enemyList, &EnemyEntity::IsAlive));
}

EnemyEntity* GameplayEnemiesController::GetNeighbour(const EnemyEntity& enemy, int offset) const {
    const int index = IndexOf(enemy);
    const int beside = index + offset;
    // The index needs its own test: for an enemy outside the row, -1 plus 1 would be 0 and yield
    // the first enemy.
    if (index < 0 || beside < 0 || beside >= std::ssize(enemyList))
        return nullptr;
    EnemyEntity* neighbour = enemyList[static_cast<std::size_t>(beside)];
    return neighbour->IsAlive() ? neighbour : nullptr;
}

std::vector<Ref<EnemyEntity>> GameplayEnemiesController::GetEnemiesOnSides(const EnemyEntity& enemy) const {
    std::vector<Ref<EnemyEntity>> neighbours;
    for (EnemyEntity* neighbour : {GetEnemyOnLeftSide(enemy), GetEnemyOnRightSide(enemy)}) {
        if (neighbour)
            neighbours.emplace_back(neighbour);
    }
    return neighbours;
}

void GameplayEnemiesController::SpawnEncouterEnemies(const ContentWorld::ParsedEncounter& encounter) {
    // The row is emptied before the nodes are destroyed, so nobody can find a dying enemy in it
    // meanwhile.
    for (const auto& enemy : std::exchange(enemyList, {}))
        enemy->GetNode().Destroy();
    BattlePresentation::View().EnemiesCleared();
    diceController->ClearDice();
    for (const std::string& enemyID : encounter.encounterEnemies)
        SpawnEnemy(enemyID);
}

EnemyEntity& GameplayEnemiesController::SpawnEnemy(std::string_view enemyID, int index) {
    return SpawnEnemy(Required(ContentEnemies::Instance().GetEnemy(enemyID), "enemy '{}'", enemyID), index);
}

EnemyEntity& GameplayEnemiesController::SpawnEnemy(const ContentEnemies::ParsedEnemy& content, int index) {
    auto& enemy = GetNode().AddChild(content.enemyID).Add<EnemyEntity>();
    enemy.Init(content);

    // In a row of three, -1 and 4 both become 3, while 3 is already the end.
    if (index < 0 || index > std::ssize(enemyList))
        index = static_cast<int>(enemyList.size());
    const auto place = enemyList.insert(enemyList.begin() + index, enemy);
    // Counts the dice of the enemies to the left. With 2 and 3 dice there, the new enemy's dice
    // come after 5 others.
    int diceBefore = 0;
    for (const auto& other : std::ranges::subrange(enemyList.begin(), place))
        diceBefore += static_cast<int>(other->AssignedDice().size());
    diceController->CreateEnemyDice(enemy, diceBefore);
    BattlePresentation::View().EnemySpawned(enemy, index);

    // Added after Init, so the starting effects are not relayed through this controller, only
    // through GameplayEvents.
    enemy.OnEffectsChanged.AddListener([this, &enemy] { OnEnemyEffectsChanged.Raise(enemy); });
    enemy.OnMouseEnterEvent.AddListener([this, &enemy] { OnMouseEnterEvent.Raise(enemy); });
    enemy.OnMouseExitEvent.AddListener([this, &enemy] { OnMouseExitEvent.Raise(enemy); });
    return enemy;
}

// The enemy is destroyed here, so callers must not use their reference afterwards. The view's
// action runs earlier, while the enemy still exists and has its place in the row.
void GameplayEnemiesController::DespawnEnemy(EnemyEntity& enemy, const std::function<void()>& destroyEnemyViewAction) {
    enemy.DespawnEntity();
    if (destroyEnemyViewAction)
        destroyEnemyViewAction();
    else
        BattlePresentation::View().EnemyRemoved(enemy, EnemyRemoval::Plain);
    // It must leave the row before the planning below, which reads the row to find who can act.
    std::erase(enemyList, &enemy);
    enemy.GetNode().Destroy();
    EnemyAI_PrepareCommands();
}

void GameplayEnemiesController::DespawnEnemyWithKillAnimation(EnemyEntity& enemy) {
    DespawnEnemy(enemy, [&enemy] { BattlePresentation::View().EnemyRemoved(enemy, EnemyRemoval::Killed); });
}

void GameplayEnemiesController::CheckAliveEnemies() {
    // Despawning shortens the row, so the loop walks a copy. An enemy that is reviving is not dead
    // and keeps its place.
    for (const auto& enemy : std::vector(enemyList)) {
        if (enemy->IsGone())
            continue;
        enemy->CheckAliveState();
        if (enemy->IsDead())
            DespawnEnemyWithKillAnimation(*enemy);
    }
    LetLoneCowardFlee();
}

void GameplayEnemiesController::LetLoneCowardFlee() {
    if (AliveEnemyCount() != 1)
        return;
    // The search cannot fail, because exactly one living enemy was counted above.
    EnemyEntity& last = **std::ranges::find_if(enemyList, &EnemyEntity::IsAlive);
    if (!last.HasEffect(EntityEffectType::Coward))
        return;

    // Set silently, so that the listeners to health changes do not take the flight for a hit.
    last.SetHealth(0, false);
    DespawnEnemyWithKillAnimation(last);
    // A flight is no death, so nothing else would notice that the row is empty.
    GameplayController::Instance()->TryCheckBattleResult();
}

void GameplayEnemiesController::EnemyAI_PrepareCommands() {
    EnemyAI().PrepareActions();
}

Routine GameplayEnemiesController::ExecuteCommandsRoutine() {
    for (const auto& enemy : std::vector(enemyList)) {
        if (!IsFighting(enemy))
            continue;
        // Resting is the only way in which an enemy gets its stamina back by itself.
        if (enemy->PreparedDieCommands().empty())
            enemy->RestoreStamina();
        else if (enemy->CanExecuteAction())
            co_await EnemyTurnRoutine(enemy);
    }
}

// Takes the reference by value, so that the routine owns it across its waits.
Routine GameplayEnemiesController::EnemyTurnRoutine(Ref<EnemyEntity> enemy) {
    // A copy, because a death in the middle of the turn makes everyone plan anew.
    const auto commands = enemy->PreparedDieCommands();
    ShowActing(*enemy, true);
    co_await WaitForSeconds(StepForwardSeconds);
    // The enemy may have fallen during the wait, and then there is nobody left to step back.
    if (IsFighting(enemy))
        ShowActing(*enemy, false);

    auto& core = *GameplayCore::Instance();
    for (const auto& command : commands) {
        if (!IsFighting(enemy))
            break;
        const GameplayDie& die = *command->SourceDie();
        // Planning reserves no stamina, so the cost is checked again here. With 3 stamina and two
        // dice that cost 2 each, both are planned; if the first leaves 1, the second is skipped.
        // Later, cheaper dice still get their chance.
        if (die.Shackled() || enemy->Stamina() < die.RolledSide().StaminaCost())
            continue;
        core.ExecuteCommand(command);
        co_await core.WaitForCommandToFinish();
    }
    // This also drops whatever was planned for this enemy in the middle of its turn. It needs only
    // to exist, not to be fighting.
    if (enemy)
        enemy->ClearPreparedCommands();
    co_await WaitForSeconds(PauseAfterTurn);
}

void GameplayEnemiesController::ResetHighlights() {
    for (const auto& enemy : enemyList) {
        Target target(*enemy);
        target.SetHighlighted(false);
        target.SetDimmed(false);
    }
}

} // namespace Kestrun::Gameplay
