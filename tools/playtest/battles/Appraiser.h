#pragma once

#include "battle/BattleFwd.h"
#include "battle/targets/Target.h"
#include "content/enums/ActionEnums.h"

namespace Playtest {

/// A player's rules of thumb: what a die or a spell would be worth in the running battle as it stands, counted in
/// points of damage and before its cost. It reads only what the screen shows, and holds for one move.
class Appraiser {
public:
    Appraiser();

    /// About what a plain attack of the hero's deals.
    double Punch() const { return punch; }
    double StaminaWorth() const { return staminaWorth; }
    /// Of the hero's; it rises as the hero weakens.
    double HealthWorth() const { return healthWorth; }

    double UseWorth(Kestrun::GameplayDie& die, const Kestrun::Target& target) const;
    /// A rougher guess, which also serves for a side that is not on top.
    double SideWorth(const Kestrun::DieSide& side) const;
    double SpellWorth(const Kestrun::Spell& spell, const Kestrun::Target& target) const;

private:
    struct Deed {
        Content::DieActionType type;
        int value = 0;
        bool piercing = false;
    };

    double Worth(const Kestrun::DieAction& action) const;
    double WorthOnDie(Content::DieActionType type, const Kestrun::GameplayDie& die) const;
    double WorthOnHero(Deed deed) const;
    double WorthOnEnemy(Deed deed, const Kestrun::GameplayEntity& enemy) const;
    double WorthOnAllEnemies(Deed deed) const;
    double HitWorth(const Kestrun::GameplayEntity& enemy, int damage, bool piercing) const;
    double StressWorth(const Kestrun::GameplayEntity& enemy, int stress) const;
    double SelfHarmWorth(int damage) const;
    double StanceWorth(Deed deed) const;
    double ShieldInHand() const;

    Kestrun::HeroEntity& hero;
    std::vector<Kestrun::GameplayEntity*> enemies;
    double punch;
    double staminaWorth;
    double healthWorth;
    bool canTorment;
};

} // namespace Playtest
