// How a card answers what happens to its combatant.

#include "battle/entities/GameplayEntity.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/cards/TriggeredEffect.h"
#include "battle_view/status/ActionValueText.h"
#include "content/ContentDice.h"
#include "content/assets/AssetsVfxTemplates.h"
#include "core/audio/AudioManager.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Vfx.h"

#include <array>
#include <cmath>

namespace Kestrun::Gameplay {

namespace {

constexpr Color HealthLossColor{1.f, 0.f, 0.f, 1.f};
constexpr Color ShieldLossColor = Color::White();
constexpr Color StaminaLossColor = Color::Hex(0xFFEB04);

} // namespace

// The names cross over here: the entity's value event feeds OnHealthChanged, while its own
// OnHealthChanged event, which carries the health and shield damage of a hit, feeds
// OnDamageReceived. The lambdas call through this, so handlers overridden in the hero and enemy
// cards are reached without a second subscription.
void EntityView::SubscribeEntityEvents() {
    GameplayEntity& entity = *assignedEntity;
    lifetimeSubscriptions += entity.OnHealthValueChanged.Subscribe([this](int change) { OnHealthChanged(change); });
    lifetimeSubscriptions += entity.OnShieldValueChanged.Subscribe([this](int change) { OnShieldChanged(change); });
    lifetimeSubscriptions += entity.OnHealthChanged.Subscribe([this](const auto& info) { OnDamageReceived(info); });
    lifetimeSubscriptions += entity.OnDied.Subscribe([this] { OnDied(); });
    lifetimeSubscriptions += entity.OnEffectsChanged.Subscribe([this] { RefreshEffects(); });
    lifetimeSubscriptions += entity.OnStaminaChanged.Subscribe([this](const auto& info) { OnStaminaChanged(info); });
    lifetimeSubscriptions += entity.OnCleanse.Subscribe([this] { OnCleanse(); });
    lifetimeSubscriptions += entity.OnEffectReceived.Subscribe([this](auto type) { OnEffectReceived(type); });
    lifetimeSubscriptions += entity.OnDodgeSuccess.Subscribe([this] { OnDodgeSuccess(); });
    lifetimeSubscriptions += entity.OnDebuffDodgeSuccess.Subscribe([this] { OnDodgeSuccess(); });
}

// Refreshes for a change either way but sounds only for a gain; a loss gets its number, shake and
// sound from OnDamageReceived.
void EntityView::OnHealthChanged(int healthChange) {
    RefreshHealth();
    if (healthChange > 0)
        AudioManager::PlaySound(&GameSoundsSO::gainHealth);
}

void EntityView::OnShieldChanged(int shieldChange) {
    RefreshShield();
    if (shieldChange <= 0)
        return;
    gainShieldEffect->Start();
    AudioManager::PlaySound(&GameSoundsSO::gainShield);
}

void EntityView::OnStaminaChanged(const ValueChangeInfo& change) {
    RefreshStamina();
    if (change.valueChange > 0)
        AudioManager::PlaySound(&GameSoundsSO::gainStamina);
    // Unlike damage, lost stamina is shown with its minus sign.
    if (change.valueChange < 0)
        SpawnFloatingText(change.valueChange, StaminaLossColor);
}

void EntityView::OnDamageReceived(const EntityHealth::HealthChangeInfo& info) {
    // One hit can take both shield and health, so the two checks are independent. Losing as much
    // shield as there was at the start counts as a break: of 5, losing 5 breaks it and losing 3
    // only damages it.
    if (info.HealthDamage() > 0)
        OnHealthDamaged(info.HealthDamage());
    if (info.ShieldDamage() > 0)
        OnShieldDamaged(info.ShieldDamage(), info.ShieldDamage() == info.shield.initialValue);
}

void EntityView::OnHealthDamaged(int damage) {
    // The cause is read from the entity and not from the hit's info, so it must still describe
    // this hit when the event arrives. Venom drops the damage template and swaps the pulse and the
    // sound; the number and the shake stay.
    const bool byVenom = assignedEntity->LastDamageSource().Involves(EntityEffectType::Venom);
    if (!byVenom)
        SpawnFx(AssetsVfxTemplates::Instance().damage);
    Pulse(byVenom ? *poisonPulse : *damagePulse);
    SpawnFloatingText(damage, HealthLossColor);
    DamageShake();
    AudioManager::PlaySound(byVenom ? &GameSoundsSO::takeVenomDamage : &GameSoundsSO::takeDamage);
}

void EntityView::OnShieldDamaged(int damage, bool broken) {
    const auto& fx = AssetsVfxTemplates::Instance();
    (broken ? shieldBreakEffect : shieldDamageEffect)->Start();
    SpawnFx(broken ? fx.shieldBreak : fx.shieldDamage);
    Pulse(*shieldPulse);
    SpawnFloatingText(damage, ShieldLossColor);
    AudioManager::PlaySound(&GameSoundsSO::takeShieldDamage);
}

void EntityView::OnEffectReceived(EntityEffectType type) {
    const auto* content = ContentDice::Instance().GetEntityEffect(type);
    // A type without content gets no answer, nor does RemoveShield. A purpose that is neither
    // debuff nor buff passes through silently.
    if (!content || type == EntityEffectType::RemoveShield)
        return;
    if (content->effectPurpose == EntityEffectPurpose::Debuff) {
        OnDebuffReceived(type);
    } else if (content->effectPurpose == EntityEffectPurpose::Buff) {
        Pulse(*buffPulse);
        buffEffect->Start();
        AudioManager::PlaySound(&GameSoundsSO::buff);
    }
}

void EntityView::OnDebuffReceived(EntityEffectType type) {
    debuffEffect->Start();
    if (type == EntityEffectType::Shackled) {
        SpawnFx(AssetsVfxTemplates::Instance().shackle);
        AudioManager::PlaySound(&GameSoundsSO::debuffShackle);
    } else if (type == EntityEffectType::Venom) {
        SpawnFx(AssetsVfxTemplates::Instance().venom);
        AudioManager::PlaySound(&GameSoundsSO::debuffVenom);
    } else {
        Pulse(*debuffPulse);
        AudioManager::PlaySound(&GameSoundsSO::debuff);
    }
}

void EntityView::OnCleanse() {
    Pulse(*cleansePulse);
    cleanseEffect->Start();
    AudioManager::PlaySound(&GameSoundsSO::cleanse);
}

void EntityView::OnDodgeSuccess() {
    constexpr float Seconds = 0.8f;
    Pulse(*entityPulse, true, 1, Seconds);
    AudioManager::PlaySound(&GameSoundsSO::dodgeSuccess);
}

void EntityView::Pulse(CanvasGroup& target, bool inverse, int repeats, float pulseLength) {
    // Stops what already runs on the group, so that a repeated pulse starts from nothing instead
    // of two tweens pulling at one alpha. Each flash spends half of pulseLength rising and half
    // falling: a dodge's 0.8 seconds gives 0.4 up and 0.4 down.
    Tween::KillAll(target);
    target.SetAlpha(0.f);
    const Sequence flashes(target);
    for (int flash = 0; flash < repeats; ++flash)
        flashes.Append(Tween::Fade(target, 1.f, pulseLength / 2)).Append(Tween::Fade(target, 0.f, pulseLength / 2));
    flashes.SetInverted(inverse);
}

void EntityView::SpawnFx(const std::vector<std::string>& templates) const {
    SpawnFx(templates, defaultFxSpawnPoint->Position());
}

void EntityView::SpawnFx(const std::vector<std::string>& templates, Vec2 position) const {
    // Only the first template is used, and an empty list means no effect.
    if (templates.empty())
        return;
    Node& effect = Instantiate(Kit::Vfx, *fxLayer, templates.front());
    effect.SetPosition(position);
    // Behind the numbers.
    effect.SetAsFirstSibling();
}

void EntityView::SpawnFloatingText(int value, const Color& color) {
    // Far enough apart that the digits of a hit's health and shield damage do not run together, even at their
    // largest, and near enough to stay over a card at the edge of the screen.
    constexpr std::array<Vec2, 3> Offsets{Vec2(0.f, 0.f), Vec2(84.f, -112.f), Vec2(-84.f, -112.f)};
    constexpr float CrowdedSeconds = 0.8f;
    constexpr auto ClearCall = "NumbersClear";

    ActionValueText& number = actionValueTextPrefab.Instantiate(*fxLayer);
    // The count picks the place: the first number gets no offset, the second and third go to
    // either side, and a fourth in quick succession is back at the first place.
    number.GetNode().SetPosition(defaultFxSpawnPoint->Position() + Offsets[recentNumbers++ % Offsets.size()]);
    number.Init(value, color);
    // Each number restarts the wait. With numbers at 0 and 0.5 seconds the count returns to zero
    // at 1.3 seconds; without the cancel, the first call would already reset it at 0.8.
    CancelCalls(ClearCall);
    CallLater(CrowdedSeconds, [this] { recentNumbers = 0; }, ClearCall);
}

void EntityView::DamageShake() {
    constexpr float Strength = 10.f;
    constexpr float Seconds = 0.5f;
    constexpr float Swings = 5.f;
    Tween::CompleteAll(body);
    Tween::Value(body, 1.f, 0.f, Seconds, [this](float left) {
        // The swing shrinks as left runs from 1 to 0: at 0.95 the sine is -1 and the offset -9.5,
        // at 0.05 it is 1 and the offset 0.5. A whole number of swings makes it start at zero, as
        // it ends. The position is written outright, so the body has to rest at the origin.
        body->SetAnchoredPosition({Strength * left * std::sin(glm::radians(360.f * Swings * left)), 0.f});
    }).SetEase(Ease::Linear);
}

} // namespace Kestrun::Gameplay
