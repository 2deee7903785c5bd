#pragma once

#include "battle/effects/EntityEffect.h"

#include <string>

namespace Kestrun::Gameplay {

/// A passive that answers the death of the enemy that bears it, while that still has its place in the row.
class DeathPassive : public EntityEffect {
protected:
    explicit DeathPassive(EntityEffectType type, int value = 0)
        : EntityEffect({.type = type, .value = value, .infinite = true}) {}

private:
    void OnBind() final;
    virtual void OnDied(EnemyEntity& enemy) = 0;
};

/// The bearer comes back later, as another enemy.
class CursedEffect final : public DeathPassive {
public:
    explicit CursedEffect(std::string spawnEnemyID)
        : DeathPassive(EntityEffectType::Cursed), spawnEnemyID(std::move(spawnEnemyID)) {}

    const std::string& SpawnEnemyID() const { return spawnEnemyID; }

private:
    void OnDied(EnemyEntity& enemy) override;

    std::string spawnEnemyID;
};

/// Killed with enough damage to spare, the bearer poisons its neighbours.
class ToxicBlastEffect final : public DeathPassive {
public:
    ToxicBlastEffect(int healthOverkill, int damage)
        : DeathPassive(EntityEffectType::ToxicBlast, damage), healthOverkill(healthOverkill) {}

    int HealthOverkill() const { return healthOverkill; }
    int Damage() const { return Value(); }
    std::string Description() const override { return GetDescriptionTranslation({healthOverkill, Damage()}); }

private:
    void OnDied(EnemyEntity& enemy) override;

    int healthOverkill;
};

/// The bearer splits into two enemies, which do not act in this turn.
class SpawnWeedEffect final : public DeathPassive {
public:
    explicit SpawnWeedEffect(std::string spawnEnemyID)
        : DeathPassive(EntityEffectType::SpawnWeed), spawnEnemyID(std::move(spawnEnemyID)) {}

    std::string Description() const override { return GetDescriptionTranslation({2}); }

private:
    void OnDied(EnemyEntity& enemy) override;

    std::string spawnEnemyID;
};

} // namespace Kestrun::Gameplay
