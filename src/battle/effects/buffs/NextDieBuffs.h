#pragma once

#include "battle/effects/EntityEffect.h"
#include "content/enums/ActionEnums.h"

namespace Kestrun::Gameplay {

/// A buff that waits for the bearer's next die of some kind, and serves all of that die's targets. It never counts down
/// and does not stack. Meant: the very die that grants it may use it up.
class NextDieBuff : public EntityEffect {
protected:
    using EntityEffect::EntityEffect;

    static bool IsAttack(const GameplayDie& die);

private:
    virtual bool IsUsedUpBy(const GameplayDie& die) const = 0;
    void OnBind() final;
};

/// The next attack heals the bearer by the health that it takes.
class LeechEffect final : public NextDieBuff {
public:
    explicit LeechEffect(int duration) : NextDieBuff({.type = EntityEffectType::Leech, .duration = duration}) {}

private:
    bool IsUsedUpBy(const GameplayDie& die) const override { return IsAttack(die); }
};

/// The next attack is critical.
class CriticalEffect final : public NextDieBuff {
public:
    CriticalEffect() : NextDieBuff({.type = EntityEffectType::Critical, .duration = 1}) {}

    std::string Description() const override { return {}; }

private:
    bool IsUsedUpBy(const GameplayDie& die) const override { return IsAttack(die); }
};

/// The next die costs no stamina.
class MomentumEffect final : public NextDieBuff {
public:
    MomentumEffect() : NextDieBuff({.type = EntityEffectType::Momentum, .duration = 1}) {}

    std::string Description() const override { return {}; }

private:
    bool IsUsedUpBy(const GameplayDie&) const override { return true; }
};

/// The next die that can be buffed is this much stronger.
class BlessedEffect final : public NextDieBuff {
public:
    explicit BlessedEffect(int value)
        : NextDieBuff({.type = EntityEffectType::Blessed, .value = value, .duration = -1}) {}

    static bool WorksWithDieAction(DieActionType type);
    std::string Description() const override { return GetDescriptionTranslation({Value()}); }

private:
    bool IsUsedUpBy(const GameplayDie& die) const override;
};

} // namespace Kestrun::Gameplay
