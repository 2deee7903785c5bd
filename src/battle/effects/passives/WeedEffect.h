#pragma once

#include "battle/effects/passives/HealthPassives.h"

#include <string>

namespace Kestrun::Gameplay {

/// At half its health the bearer turns into another enemy, which takes over its health and its effects.
class WeedEffect final : public HealthPassive {
public:
    explicit WeedEffect(std::string spawnEnemyID)
        : HealthPassive({.type = EntityEffectType::Weed, .infinite = true}), spawnEnemyID(std::move(spawnEnemyID)) {}

    const std::string& SpawnEnemyID() const { return spawnEnemyID; }
    std::string Description() const override { return GetDescriptionTranslation({Threshold()}); }

private:
    int Threshold() const;
    void OnHealthChanged() override;
    void TransformIntoNewEnemy();

    std::string spawnEnemyID;
};

} // namespace Kestrun::Gameplay
