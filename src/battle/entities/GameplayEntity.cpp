/*
 * Puts a combatant's status effects between callers and the plain health and stamina counters.
 * Damage, heals, added shield and stamina gains are adjusted by the effects in effectList, then
 * handed to entityHealth or entityStamina, whose events are raised again as the entity's own.
 * Expected results use the same calculations, so a preview and the applied change agree on the
 * effects. InitHealth must come before any effect is added, for effects are accepted only in the
 * Alive state. Death is settled separately, in CheckAliveState.
 */
#include "battle/entities/GameplayEntity.h"

#include "battle/GameplayEvents.h"
#include "battle/dice/GameplayDie.h"
#include "battle/effects/RemoveShield.h"
#include "battle/effects/StanceEffects.h"
#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/effects/debuffs/ShackleEffect.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "content/ContentConstants.h"

#include <algorithm>

namespace Kestrun::Gameplay {

// The cast is unchecked and rests on Type() alone, so a class that reports Hero has to be a
// HeroEntity.
HeroEntity* GameplayEntity::AsHero() {
    return IsHero() ? static_cast<HeroEntity*>(this) : nullptr;
}

EnemyEntity* GameplayEntity::AsEnemy() {
    return IsEnemy() ? static_cast<EnemyEntity*>(this) : nullptr;
}

void GameplayEntity::InitCharacter(std::string_view characterID) {
    characterContent = &Required(ContentWorld::Instance().GetCharacter(characterID), "character '{}'", characterID);
}

// Alive has to be set before the last line, since AddEffect refuses an effect in any other state.
// Call it once, because each call adds another set of forwarding listeners.
void GameplayEntity::InitHealth(int maxHealth) {
    state = EntityState::Alive;
    entityHealth.Init(maxHealth);
    entityHealth.OnHealthChanged.AddListener([this](const HealthChangeInfo& change) { OnHealthChanged.Raise(change); });
    entityHealth.OnHealthValueChanged.AddListener([this](int change) { OnHealthValueChanged.Raise(change); });
    entityHealth.OnShieldValueChanged.AddListener([this](int change) { OnShieldValueChanged.Raise(change); });
    AddEffect(std::make_shared<Gameplay::RemoveShield>());
}

void GameplayEntity::InitStamina(int maxStamina) {
    // Raises its first change before the listener is added, so the entity's own OnStaminaChanged
    // stays silent here.
    entityStamina.Init(maxStamina);
    entityStamina.OnStaminaChanged.AddListener(
        [this](const ValueChangeInfo& change) { OnStaminaChanged.Raise(change); });
}

void GameplayEntity::OnDestroy() {
    ClearAllEffects();
}

GameplayEntity::HealthChangeInfo GameplayEntity::ApplyDamage(int damageValue, DamageSource damageSource,
                                                             bool trueDamage) {
    // Stored before the loss is applied, so a listener to the health events already finds it in
    // LastDamageSource.
    lastDamageSource = std::move(damageSource);
    if (HasEffect(EntityEffectType::Mark))
        lastDamageSource.AddEffectType(EntityEffectType::Mark);

    // Only the total goes on, and entityHealth splits it between shield and health itself. It
    // knows no effects, so they are applied once.
    const int amount = ExpectedDamageResult(damageValue, trueDamage).TotalDamage();
    return trueDamage ? entityHealth.TrueDamage(amount) : entityHealth.Damage(amount);
}

GameplayEntity::HealthChangeInfo GameplayEntity::ExpectedDamageResult(int damageValue, bool trueDamage) const {
    if (HasEffect(EntityEffectType::Ossified))
        return entityHealth.NoChange();
    if (const auto mark = GetEffect<MarkEffect>(EntityEffectType::Mark))
        damageValue = mark->ModifyDamage(damageValue);
    // Caps after Mark has had its say: with a Heavy value of 4, a hit that Mark raises to 9 still
    // counts as 4.
    if (const auto heavy = GetEffect(EntityEffectType::Heavy))
        damageValue = std::min(damageValue, heavy->Value());
    return trueDamage ? entityHealth.ExpectedTrueDamageResult(damageValue)
                      : entityHealth.ExpectedDamageResult(damageValue);
}

EntityChange GameplayEntity::ExpectedDamageChange(int damageValue, bool trueDamage) const {
    const HealthChangeInfo loss = ExpectedDamageResult(damageValue, trueDamage);
    EntityChange change{.healthChange = loss.health.valueChange, .shieldChange = loss.shield.valueChange};
    // Shield loss counts as damage here, so a hit that the shield absorbs whole still gives
    // stamina; one that Ossified cancels gives none.
    if (const auto yellow = GetEffect<YellowStanceEffect>(EntityEffectType::Stance2); yellow && loss.TotalDamage() > 0)
        change.AddStaminaChange(ExpectedStaminaGainValue(yellow->StaminaRestoredOnDamage()));
    return change;
}

int GameplayEntity::AfterMold(int gain) const {
    const auto mold = GetEffect<MoldEffect>(EntityEffectType::Mold);
    return mold ? mold->ModifyHeal(gain) : gain;
}

void GameplayEntity::ApplyHeal(int healValue) {
    entityHealth.Heal(AfterMold(healValue));
}

EntityChange GameplayEntity::ExpectedHealResult(int healValue) const {
    return {.healthChange = AfterMold(healValue)};
}

void GameplayEntity::AddShield(int shieldValue) {
    entityHealth.ModifyShield(AfterMold(shieldValue));
}

EntityChange GameplayEntity::ExpectedShieldResult(int shieldValue) const {
    return {.shieldChange = AfterMold(shieldValue)};
}

void GameplayEntity::GainStamina(int gainValue, bool ignoreMax) {
    entityStamina.GainStamina(ExpectedStaminaGainValue(gainValue, ignoreMax), ignoreMax);
}

// ShortBreath beats everything else. DeepBreath is added before Exhausted cuts, and the cut rounds
// down: with an exhausted share of 0.5, a gain of 4 plus a DeepBreath of 1 becomes 2. The cap at
// the maximum comes last.
int GameplayEntity::ExpectedStaminaGainValue(int gainValue, bool ignoreMax, int staminaSpentFirst) const {
    if (HasEffect(EntityEffectType::ShortBreath))
        return 0;
    gainValue += EffectValue(EntityEffectType::DeepBreath);
    if (HasEffect(EntityEffectType::Exhausted)) {
        const float kept = 1.f - ContentConstants::Instance().ExhaustedValuePercent();
        gainValue = FloorToInt(kept * static_cast<float>(gainValue));
    }
    return entityStamina.ExpectedStaminaGainValue(gainValue, ignoreMax, staminaSpentFirst);
}

std::shared_ptr<EntityEffect> GameplayEntity::FindEffect(EntityEffectType type) const {
    for (const auto& effect : effectList) {
        if (effect->Type() == type)
            return effect;
    }
    return nullptr;
}

bool GameplayEntity::HasEffect(EntityEffectType type) const {
    return FindEffect(type) != nullptr;
}

int GameplayEntity::EffectValue(EntityEffectType type) const {
    const auto effect = FindEffect(type);
    return effect ? effect->Value() : 0;
}

void GameplayEntity::AddEffect(std::shared_ptr<EntityEffect> effect) {
    if (!IsAlive())
        return;
    const EntityEffectPurpose purpose = effect->EffectPurpose();
    // Protection is used up by one debuff, which is dropped without OnEffectReceived.
    if (purpose == EntityEffectPurpose::Debuff && HasEffect(EntityEffectType::Protection)) {
        RemoveEffect(EntityEffectType::Protection);
        return;
    }
    if (purpose == EntityEffectPurpose::Buff && RefusesBuffs())
        return;

    // Merging keeps the carried object and does not bind the new one, so a later RemoveEffect with
    // the new one does nothing.
    if (const auto existing = FindEffect(effect->Type())) {
        existing->Stack(*effect);
    } else {
        effectList.push_back(effect);
        effect->Bind(*this);
    }
    OnEffectsChanged.Raise();
    OnEffectReceived.Raise(effect->Type());
}

void GameplayEntity::RemoveEffect(const EntityEffect& effect) {
    // A reference of its own, so the effect survives UnBind and the erase even if the list was its
    // last owner.
    const auto carried = FindEffect(effect.Type());
    if (carried.get() != &effect)
        return;
    carried->UnBind();
    std::erase(effectList, carried);
    OnEffectsChanged.Raise();
}

void GameplayEntity::RemoveEffect(EntityEffectType type) {
    if (const auto effect = FindEffect(type)) {
        RemoveEffect(*effect);
        OnEffectsChanged.Raise();
    }
}

void GameplayEntity::ClearDebuffs() {
    // Walks a copy, because RemoveEffect erases from effectList and would invalidate the loop.
    // Both events below follow even when no debuff was found.
    for (const auto& effect : std::vector(effectList)) {
        if (effect->EffectPurpose() == EntityEffectPurpose::Debuff)
            RemoveEffect(*effect);
    }
    OnEffectsChanged.Raise();
    OnCleanse.Raise();
}

void GameplayEntity::ClearAllEffects() {
    for (const auto& effect : std::vector(effectList))
        RemoveEffect(*effect);
}

bool GameplayEntity::GetResultDodgeEffect() {
    // Without the effect no random number is drawn. A roll equal to the chance still dodges.
    if (!HasEffect(EntityEffectType::Dodge) || Random::Value() > ContentConstants::Instance().DodgeValuePercent())
        return false;
    OnDodgeSuccess.Raise();
    return true;
}

bool GameplayEntity::GetDebuffDodgeResult() {
    const auto stance = FindEffect(EntityEffectType::Stance1);
    // The stance value is in hundredths: at 30, rolls up to and including 0.3 succeed.
    if (!stance || Random::Value() > static_cast<float>(stance->Value()) / 100.f)
        return false;
    OnDebuffDodgeSuccess.Raise();
    return true;
}

void GameplayEntity::AssignDie(GameplayDie& die) {
    assignedDice.emplace_back(die);
}

void GameplayEntity::BindDie(GameplayDie& die) {
    AssignDie(die);
    die.AssignOwner(*this);
}

bool GameplayEntity::CanExecuteAction() const {
    const auto isPlayable = [](const Ref<GameplayDie>& die) {
        return die->CanBeUsed() && !die->RolledSide().IsEmpty();
    };
    return std::ranges::any_of(assignedDice, isPlayable) && !HasStun();
}

bool GameplayEntity::HasDiceSelected() const {
    return std::ranges::all_of(assignedDice, &GameplayDie::IsSelected);
}

bool GameplayEntity::IsDieShackled(const GameplayDie& die) const {
    const auto shackle = GetEffect<ShackleEffect>(EntityEffectType::Shackled);
    return shackle && shackle->AffectsDie(die);
}

void GameplayEntity::DieHeld(GameplayDie& die) {
    BattlePresentation::View().ShowDieTooltip(&die);
}

void GameplayEntity::DieHeldExit(GameplayDie&) {
    BattlePresentation::View().ShowDieTooltip(nullptr);
}

bool GameplayEntity::CheckAliveState() {
    if (!IsAlive())
        return false;
    if (entityHealth.HealthAboveZero() || CheckSecondWind())
        return true;

    // Set before the events, so a listener that calls this method again gets false and no second
    // death is announced.
    state = EntityState::Dead;
    OnDied.Raise();
    GameplayEvents::Call_EntityDied(*this);
    return false;
}

bool GameplayEntity::CheckSecondWind() {
    const auto secondWind = GetEffect<SecondWindEffect>(EntityEffectType::SecondWind);
    if (!secondWind)
        return false;
    // Activated while still carried, then removed, so it saves its bearer once. The answer is true
    // whatever health Activate leaves.
    secondWind->Activate();
    RemoveEffect(EntityEffectType::SecondWind);
    return true;
}

} // namespace Kestrun::Gameplay
