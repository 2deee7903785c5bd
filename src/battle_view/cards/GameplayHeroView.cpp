/*
 * Extends the common card with the hero's own signals: incoming damage, warnings for health,
 * stamina and mana, and hints during a die drag. Battle events are subscribed once in OnStart,
 * while entity events are added to the base card's set in SubscribeEntityEvents. A drag lights up
 * what the die may be used for and previews its sacrifice, and the end of the drag clears those
 * lights again. Warnings are separate canvas groups that are switched on when first needed and
 * then pulsed.
 */
#include "battle_view/cards/GameplayHeroView.h"

#include "battle/GameplayController.h"
#include "battle/GameplayEvents.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/status/Ball.h"
#include "battle_view/status/EffectsView.h"
#include "content/assets/AssetsVfxTemplates.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/windows/WindowController.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrun::Gameplay {

namespace {

constexpr Color HealingSacrificeColor{1.f, 0.f, 0.f, 1.f};

/// The first levels have yet to teach stamina, and draw no attention to it.
bool IsStaminaTaught() {
    constexpr int FirstLevelWithStamina = 5;
    const BattleManager& battle = *BattleManager::Instance();
    // World 0 is the only one with untaught levels: there level 4 gives false and level 5 true,
    // while any level of another world gives true.
    return battle.SelectedWorldID() != 0 || battle.SelectedLevelID() >= FirstLevelWithStamina;
}

} // namespace

void GameplayHeroView::OnCreate() {
    // Taken before a drag can recolour the text, since ShowSacrificeValue uses it to undo the
    // healing colour.
    originalSacrificeValueColor = sacrificeValue->GetColor();
}

void GameplayHeroView::OnStart() {
    DisableAllHighlights();
    GameplayController& battle = *GameplayController::Instance();
    lifetimeSubscriptions += battle.OnDieDragStarted.Subscribe([this](GameplayDie& die) { OnDieDragStarted(die); });
    lifetimeSubscriptions += battle.OnDieDragEnded.Subscribe([this](GameplayDie&) { OnDieDragEnded(); });
    lifetimeSubscriptions += battle.OnNotEnoughStamina.Subscribe([this] { PulseStaminaWarning(); });
    lifetimeSubscriptions += GameplayEvents::OnNotEnoughMana.Subscribe([this] { PulseManaWarning(); });
}

HeroEntity* GameplayHeroView::AssignedHero() const {
    return AssignedEntity() ? AssignedEntity()->AsHero() : nullptr;
}

void GameplayHeroView::AssignEntity(GameplayEntity& entity) {
    // The base has to store the entity first, because the two calls below reach it through
    // AssignedHero. They do so without a null check, so the entity must be a hero.
    EntityView::AssignEntity(entity);
    RefreshIncomingDamage();
    effectsView->InitHero(AssignedHero()->HeroID());
}

void GameplayHeroView::SubscribeEntityEvents() {
    EntityView::SubscribeEntityEvents();
    lifetimeSubscriptions += AssignedHero()->OnIncomingDamageChanged.Subscribe([this] { RefreshIncomingDamage(); });
}

void GameplayHeroView::SetAvatar(const Sprite& sprite) {
    EntityView::SetAvatar(sprite);
    nonTargetableIndicatorImage->SetSprite(sprite);
}

void GameplayHeroView::HideStamina() {
    staminaBallObj->SetActive(false);
    sacrificeArea->SetActive(false);
}

void GameplayHeroView::RefreshIncomingDamage() {
    const int damage = AssignedHero()->IncomingDamage();
    // The amount is shown as a loss, so 7 reads as -7. At zero the icon is hidden and the text
    // keeps its old value until the next damage.
    incomingDamageIcon->SetActive(damage != 0);
    if (damage != 0)
        incomingDamageText->SetText(std::to_string(-damage));
}

void GameplayHeroView::OnHealthChanged(int healthChange) {
    EntityView::OnHealthChanged(healthChange);
    if (healthChange > 0)
        SpawnFx(AssetsVfxTemplates::Instance().gainHeal, healthBall->GetNode().Position());
}

void GameplayHeroView::OnStaminaChanged(const ValueChangeInfo& change) {
    EntityView::OnStaminaChanged(change);
    if (change.valueChange > 0 && IsStaminaTaught())
        SpawnFx(AssetsVfxTemplates::Instance().gainStamina, staminaBall->GetNode().Position());
}

void GameplayHeroView::OnDamageReceived(const EntityHealth::HealthChangeInfo& info) {
    EntityView::OnDamageReceived(info);
    // A hit that the shield takes whole gives no health warning.
    if (info.HealthDamage() > 0)
        PulseHealthWarning();
}

void GameplayHeroView::OnDied() {
    constexpr Vec2 Drift(0.f, 55.f);
    constexpr float DriftSeconds = 0.5f;
    // It shrinks as it drifts, to stay clear of the dice above it.
    constexpr float FallenScale = 0.75f;
    DoTurnSwapFrontBack();
    Tween::Scale(GetNode(), FallenScale, DriftSeconds);
    Tween::MoveBy(GetNode(), Drift, DriftSeconds);
    AudioManager::PlaySound(&GameSoundsSO::menuDefeat);
}

void GameplayHeroView::EntityViewClick() {
    WindowController::Instance()->ShowEntityInfo(GameplayController::Instance()->Hero());
}

void GameplayHeroView::OnDieDragStarted(const GameplayDie& die) {
    const GameplayController& battle = *GameplayController::Instance();
    // Sacrificing and rerolling are checked apart, so one die can light up both, either or
    // neither.
    if (battle.SacrificingEnabled()) {
        staminaHighlight->SetActive(true);
        sacrificeAreaHighlight->SetActive(true);
        ShowSacrificeValue(die);
    }
    if (battle.CanReroll() && battle.heroDiceController->CanRoll(die))
        rerollHighlight->SetActive(true);
}

void GameplayHeroView::ShowSacrificeValue(const GameplayDie& die) {
    using Resource = HeroDiceController::SacrificeResult::RestoredResourceType;
    const GameplayEntity& hero = *AssignedEntity();
    const auto [value, resource] = HeroDiceController::DieSacrificeResult(die);
    const bool heals = resource == Resource::Health;
    // Healing is capped by the health that is missing: at 27 of 30, an expected heal of 6 is shown
    // as +3. Stamina is shown as the entity expects it, without a cap here. A negative result of
    // either kind is shown as +0.
    const int gain = heals ? std::min(hero.ExpectedHealResult(value).healthChange, hero.MaxHealth() - hero.Health())
                           : hero.ExpectedStaminaGainValue(value);
    sacrificeValue->SetActive(true);
    sacrificeValue->SetText(fmt::format("+{}", std::max(0, gain)));
    // The same text serves every drag, so the colour is set both ways; otherwise a stamina value
    // would stay in the healing colour after a healing die.
    sacrificeValue->SetColor(heals ? HealingSacrificeColor : originalSacrificeValueColor);
}

void GameplayHeroView::OnDieDragEnded() {
    // Clears everything a drag may have lit without asking what was, so it also suits a drag that
    // lit nothing. The warnings are left alone and can finish their pulse.
    DisableSacrificeHighlights();
    rerollHighlight->SetActive(false);
}

void GameplayHeroView::WarningPulse(CanvasGroup& group) {
    // The groups are inactive after DisableAllHighlights, so they must be switched on before the
    // pulse can be seen. They stay active afterwards, and their alpha decides whether they show.
    group.SetActive(true);
    Pulse(group);
}

void GameplayHeroView::DisableAllHighlights() {
    DisableStaminaHighlights();
    DisableHealthHighlights();
    manaWarningHighlight->SetActive(false);
    rerollHighlight->SetActive(false);
}

void GameplayHeroView::DisableStaminaHighlights() {
    staminaWarningHighlight->SetActive(false);
    DisableSacrificeHighlights();
}

void GameplayHeroView::DisableSacrificeHighlights() {
    sacrificeValue->SetActive(false);
    staminaHighlight->SetActive(false);
    sacrificeAreaHighlight->SetActive(false);
}

void GameplayHeroView::DisableHealthHighlights() {
    healthHighlight->SetActive(false);
    healthWarningHighlight->SetActive(false);
}

} // namespace Kestrun::Gameplay
