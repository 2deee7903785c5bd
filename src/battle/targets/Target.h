#pragma once

#include "battle/BattleFwd.h"
#include "battle/targets/IHighlightable.h"

#include <variant>

namespace Kestrun::Gameplay {

/// A combatant as the aim of a die.
struct EntityTarget {
    Ref<GameplayEntity> entity;

    bool IsCorrect(const GameplayDie& sourceDie) const;
};

/// A die as the aim of a die.
struct DieTarget {
    Ref<GameplayDie> targetDie;

    bool IsCorrect(const GameplayDie& sourceDie) const;
};

/// What a die or a spell is aimed at: a combatant, a die, or nothing. It is a value, and reads as nothing once its
/// object is destroyed.
class Target final : public IHighlightable {
public:
    Target() = default;
    Target(GameplayEntity& entity);
    Target(GameplayDie& die);

    // Each is null for a target of another kind.
    GameplayEntity* Entity() const;
    HeroEntity* Hero() const;
    EnemyEntity* Enemy() const;
    GameplayDie* Die() const;

    explicit operator bool() const { return Entity() || Die(); }
    bool operator==(const Target& other) const { return Entity() == other.Entity() && Die() == other.Die(); }

    /// Whether the die's rolled side may be aimed at this.
    bool IsCorrect(const GameplayDie& sourceDie) const;

    void SetHighlighted(bool highlight) override;
    void SetDimmed(bool dimmed) override;

private:
    std::variant<EntityTarget, DieTarget> aim;
};

} // namespace Kestrun::Gameplay
