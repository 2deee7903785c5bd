#pragma once

#include "battle/uniques/HeroUnique.h"

namespace Kestrun::Gameplay {

/// Begins every turn with a shield.
class HeroSirRalf final : public HeroUnique {
public:
    void Init(HeroEntity& entity) override;
};

/// Has stronger dice while his health is low.
class HeroJarvo final : public HeroUnique {
public:
    int ActionValueBonus() const override;
};

/// Deals more damage to the badly wounded.
class HeroDeidre final : public HeroUnique {
public:
    int DamageBonus(const GameplayEntity& target) const override;
};

/// Poisons a random enemy at the start of every turn.
class HeroHortus final : public HeroUnique {
public:
    void Init(HeroEntity& entity) override;

private:
    void PoisonRandomEnemy() const;
};

/// Is healed by each Torment that hurts.
class HeroUshma final : public HeroUnique {
public:
    void OnTormentDealt() override;
};

} // namespace Kestrun::Gameplay
