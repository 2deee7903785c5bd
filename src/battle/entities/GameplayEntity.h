#pragma once

#include "battle/BattleFwd.h"
#include "battle/entities/DamageSource.h"
#include "battle/entities/EntityHealth.h"
#include "battle/entities/EntityStamina.h"
#include "battle/entities/IDieOwner.h"
#include "battle/previews/EntityChange.h"
#include "content/ContentWorld.h"
#include "content/enums/EffectEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrun::Gameplay {

/// A combatant: health, shield, stamina, dice and status effects. Every change to one goes through here, where the
/// effects have their say. An `Expected…` operation applies the same rules and changes nothing.
class GameplayEntity : public Component, public IDieOwner {
public:
    enum class EntityType { Hero, Enemy };
    enum class EntityState { None = -1, Alive, Dead, Reviving };
    using HealthChangeInfo = EntityHealth::HealthChangeInfo;

    Event<const HealthChangeInfo&> OnHealthChanged;
    /// These two carry the signed change.
    Event<int> OnHealthValueChanged;
    Event<int> OnShieldValueChanged;
    Event<const ValueChangeInfo&> OnStaminaChanged;
    /// An effect came, went or changed. Whoever changes a carried effect raises it.
    Event<> OnEffectsChanged;
    /// Also when it merged into one that was there.
    Event<EntityEffectType> OnEffectReceived;
    Event<> OnCleanse;
    Event<> OnDodgeSuccess;
    Event<> OnDebuffDodgeSuccess;
    Event<> OnDied;
    /// Raised by the combatant's view.
    Event<> OnMouseEnterEvent;
    Event<> OnMouseExitEvent;

    virtual EntityType Type() const = 0;
    virtual std::string Name() const = 0;
    bool IsHero() const { return Type() == EntityType::Hero; }
    bool IsEnemy() const { return Type() == EntityType::Enemy; }
    /// Null for the other kind.
    HeroEntity* AsHero();
    EnemyEntity* AsEnemy();

    const ContentWorld::ParsedCharacter& CharacterContent() const { return *characterContent; }
    const std::string& CharacterID() const { return characterContent->characterID; }

    EntityState State() const { return state; }
    /// An enemy without health is alive until the deaths are next settled.
    bool IsAlive() const { return state == EntityState::Alive; }
    bool IsDead() const { return state == EntityState::Dead; }
    bool IsReviving() const { return state == EntityState::Reviving; }
    /// Alive with health left. Until an enemy's death is settled only its health tells that it has fallen.
    bool IsStanding() const { return IsAlive() && Health() > 0; }
    /// In the white stance no buff takes.
    bool RefusesBuffs() const { return HasEffect(EntityEffectType::Stance1); }
    /// Taken off the field in this frame. One that fled or transformed is gone although it is still alive.
    bool IsGone() const { return GetNode().IsDoomed(); }

    /// Whether a die may be aimed at it.
    bool Targetable() const { return targetable; }
    void SetTargetable(bool value) { targetable = value; }

    // Health and shield. None of these asks whether the combatant is alive.

    int Health() const { return entityHealth.CurrentHealth(); }
    int MaxHealth() const { return entityHealth.MaxHealth(); }
    int Shield() const { return entityHealth.CurrentShield(); }
    /// From 0 to 100.
    float HealthPercent() const { return entityHealth.HealthPercent(); }
    /// Names nothing before the first damage.
    const DamageSource& LastDamageSource() const { return lastDamageSource; }

    /// True damage passes the shield by. A negative value applies nothing.
    HealthChangeInfo ApplyDamage(int damageValue, DamageSource damageSource, bool trueDamage = false);
    HealthChangeInfo ExpectedDamageResult(int damageValue, bool trueDamage = false) const;
    /// The health and shield that a damage would take, and the stamina that the yellow stance gives back for it.
    EntityChange ExpectedDamageChange(int damageValue, bool trueDamage = false) const;
    void ApplyHeal(int healValue);
    /// Not capped at the maximum.
    EntityChange ExpectedHealResult(int healValue) const;
    void AddShield(int shieldValue);
    EntityChange ExpectedShieldResult(int shieldValue) const;
    void RemoveShield(int shieldToRemove) { entityHealth.ModifyShield(-shieldToRemove); }
    void RemoveShield() { entityHealth.RemoveShield(); }
    void SetHealth(int healthValue, bool triggerEvents) { entityHealth.SetHealth(healthValue, triggerEvents); }

    // Stamina

    int Stamina() const { return entityStamina.CurrentStamina(); }
    int MaxStamina() const { return entityStamina.MaxStamina(); }
    float StaminaPercent() const { return entityStamina.StaminaPercent(); }

    void GainStamina(int gainValue, bool ignoreMax = false);
    /// As if `staminaSpentFirst` had been paid before the gain.
    int ExpectedStaminaGainValue(int gainValue, bool ignoreMax = false, int staminaSpentFirst = 0) const;
    void DrainStamina(int drainValue) { entityStamina.DrainStamina(drainValue); }
    /// 0 or negative.
    int ExpectedStaminaDrainValue(int drainValue) const { return entityStamina.ExpectedStaminaDrainValue(drainValue); }
    /// A gain like any other, of the maximum.
    void RestoreStamina() { GainStamina(MaxStamina()); }

    // Status effects: at most one of each type.

    const std::vector<std::shared_ptr<EntityEffect>>& EffectList() const { return effectList; }
    bool HasEffect(EntityEffectType type) const;
    /// Null when it is not carried. Name the type's class to get at its own members.
    template <class Effect = EntityEffect>
    std::shared_ptr<Effect> GetEffect(EntityEffectType type) const {
        return std::static_pointer_cast<Effect>(FindEffect(type));
    }
    /// 0 when it is not carried.
    int EffectValue(EntityEffectType type) const;
    bool HasStun() const { return HasEffect(EntityEffectType::Stun); }

    /// The fallen refuse it, Protection absorbs a debuff, and the white stance refuses a buff.
    void AddEffect(std::shared_ptr<EntityEffect> effect);
    /// The effect lives until this returns, and no longer unless someone else holds it.
    void RemoveEffect(const EntityEffect& effect);
    void RemoveEffect(EntityEffectType type);
    void ClearDebuffs();
    void ClearAllEffects();

    /// Roll against an attack and against any other offensive action; a success raises its event.
    bool GetResultDodgeEffect();
    bool GetDebuffDodgeResult();

    // Dice

    const GameplayDice& AssignedDice() const override { return assignedDice; }
    void AssignDie(GameplayDie& die) override;
    /// Assigns the die and becomes its owner.
    void BindDie(GameplayDie& die);
    /// It is not stunned, and has a usable die whose rolled side is not empty.
    bool CanExecuteAction() const;
    bool HasDiceSelected() const;
    bool IsDieShackled(const GameplayDie& die) const;

    void DieHeld(GameplayDie& die) override;
    void DieHeldExit(GameplayDie& die) override;

    // Death

    /// Lets a combatant without health die, unless a second wind saves it. True while it lives.
    bool CheckAliveState();
    virtual void DespawnEntity() {}

protected:
    void InitCharacter(std::string_view characterID);
    void InitHealth(int maxHealth);
    void InitStamina(int maxStamina);
    void SetState(EntityState value) { state = value; }
    void OnDestroy() override;

    EntityHealth entityHealth;
    GameplayDice assignedDice;

private:
    std::shared_ptr<EntityEffect> FindEffect(EntityEffectType type) const;
    int AfterMold(int gain) const;
    bool CheckSecondWind();

    const ContentWorld::ParsedCharacter* characterContent = nullptr;
    EntityState state = EntityState::None;
    DamageSource lastDamageSource;
    EntityStamina entityStamina;
    std::vector<std::shared_ptr<EntityEffect>> effectList;
    bool targetable = true;
};

} // namespace Kestrun::Gameplay
