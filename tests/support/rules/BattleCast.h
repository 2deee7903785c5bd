#pragma once

// Short ways to describe the dice and the enemies of a test battle.

#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "utility/Prelude.h"

#include <string>
#include <utility>
#include <vector>

namespace Kestrun {

/// A die side: `Side(Damage, 3).With(Ranged).Then(Heal, 1).With(Self).Costs(2)`. It costs 1. Unless it says otherwise,
/// a hero's side is aimed at any one combatant and an enemy's at the hero; untapping and shackling are aimed at dice.
class Side {
public:
    /// An empty side.
    Side() = default;
    explicit Side(DieActionType type, int value = 1);
    /// A side of the shipped tables, as it stands.
    explicit Side(ContentDice::ParsedDieSide row) : row(std::move(row)) {}

    /// Adds the second action.
    Side Then(DieActionType type, int value = 1) const;
    /// Puts a keyword on the action named last.
    Side With(DieActionKeyword keyword) const;
    Side Costs(int stamina) const;
    Side At(TargetType shape, TargetEntityType kind = TargetEntityType::Enemy) const;
    Side OnSelf() const { return At(TargetType::Self, TargetEntityType::Any); }

    /// Six faces, of which the last side fills those that are left.
    static std::vector<ContentDice::ParsedDieSide> Faces(const std::vector<Side>& sides, bool ofHero);

private:
    ContentDice::ParsedDieSide Row(bool ofHero) const;

    ContentDice::ParsedDieSide row{.sideTarget = TargetType::None, .sideTargetEntity = TargetEntityType::None};
};

/// An enemy: `Foe("wolf", 10).Rolls(Side(Damage, 3)).Passive(Thorny, {"2"})`. It has 10 stamina and no dice at first.
struct Foe {
    Foe(std::string enemyID, int health);

    /// Adds a die with this side on every face.
    Foe Rolls(const Side& side) const { return RollsFaces({side}); }
    Foe RollsFaces(const std::vector<Side>& faces) const;
    Foe Stamina(int stamina) const;
    Foe Passive(EntityEffectType type, std::vector<std::string> values = {}) const;

    ContentEnemies::ParsedEnemy row;
    std::vector<std::vector<Side>> dice;
};

} // namespace Kestrun
