#pragma once

#include "battle/entities/GameplayEntity.h"
#include "content/ContentEnemies.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrun::Gameplay {

/// An enemy, with the commands that it has prepared for its turn: its intentions.
class EnemyEntity final : public GameplayEntity {
public:
    /// The enemy phases that a cursed enemy waits before it comes back.
    static constexpr int ReviveRounds = 2;

    Event<> OnPreparedCommandsChanged;

    void Init(const ContentEnemies::ParsedEnemy& content);

    EntityType Type() const override { return EntityType::Enemy; }
    std::string Name() const override;
    const ContentEnemies::ParsedEnemy& EnemyContent() const { return *enemyContent; }
    const std::string& EnemyID() const { return enemyContent->enemyID; }
    bool IsBoss() const { return enemyContent->enemyType != EnemyType::Normal; }
    int Difficulty() const { return enemyContent->portraitBgColor; }

    const std::vector<std::shared_ptr<UseDieCommand>>& PreparedDieCommands() const { return preparedDieCommands; }
    /// Also announces to the hero the actions that are aimed at it.
    void PrepareCommand(GameplayDie& die, const std::vector<Target>& targets);
    void ClearPreparedCommands();
    bool HasCommandPrepared(const GameplayDie& die) const;
    /// Takes the fallen out of the commands' targets.
    void CheckPreparedCommands();
    void HighlightSelectedTargets(bool highlight);

    /// It loses its dice and effects, and keeps its place in the row until the other enemy takes it.
    void InitReviving(const std::string& spawnEnemyID);
    void FinishReviving(const std::string& spawnEnemyID);

    void DieClicked(GameplayDie& die) override;
    /// Destroys its dice and clears its effects.
    void DespawnEntity() override;

private:
    const ContentEnemies::ParsedEnemy* enemyContent = nullptr;
    std::vector<std::shared_ptr<UseDieCommand>> preparedDieCommands;
};

} // namespace Kestrun::Gameplay
