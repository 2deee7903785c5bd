/*
 * Adds to the common card what an enemy needs: difficulty pips, a revive countdown, a taunt
 * border, the step forward and the death flight. The overridden handlers run the base version
 * first and then add their own effect on top. State such as taunt is read back from the entity at
 * each refresh, not kept in the card.
 */
#include "battle_view/cards/GameplayEnemyView.h"

#include "battle/effects/passives/StandingPassives.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle_view/status/CursedReverse.h"
#include "content/assets/AssetsVfxTemplates.h"
#include "core/audio/AudioManager.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::Gameplay {

EnemyEntity* GameplayEnemyView::AssignedEnemy() const {
    return AssignedEntity() ? AssignedEntity()->AsEnemy() : nullptr;
}

void GameplayEnemyView::AssignEntity(GameplayEntity& entity) {
    EntityView::AssignEntity(entity);
    // Counts down while walking the pips, so a difficulty of 2 lights the first two and switches
    // off the rest. An entity that is no enemy lights none.
    int pipsLeft = AssignedEnemy() ? AssignedEnemy()->Difficulty() : 0;
    for (const auto& pip : difficultyIndicators)
        pip->SetActive(pipsLeft-- > 0);
}

void GameplayEnemyView::UpdateReveiveTimer(int roundsLeft) {
    cursedReverse->SetFill(roundsLeft, EnemyEntity::ReviveRounds);
    cursedReverse->SetActive(roundsLeft > 0);
}

void GameplayEnemyView::SlideTo(float y) {
    constexpr float Seconds = 0.3f;
    // Ends a slide still under way, so that quick changes of selection do not leave two tweens
    // moving the same height.
    Tween::CompleteAll(GetNode());
    Tween::MoveAnchoredY(GetNode(), y, Seconds);
}

void GameplayEnemyView::DoDeathAnimation() {
    constexpr Vec2 Flight(0.f, 550.f);
    constexpr float FlightSeconds = 0.4f;
    SetHighlighted(false);
    // The steps run one after another: the card turns over, flies up, and only then destroys its
    // node. Nothing may use the card after that.
    Sequence(*this)
        .Append(DoTurnSwapFrontBack())
        .Append(Tween::MoveBy(GetNode(), Flight, FlightSeconds).SetEase(Ease::InSine))
        .OnComplete([this] { GetNode().Destroy(); });
    AudioManager::PlaySound(&GameSoundsSO::enemies);
}

void GameplayEnemyView::AddTauntEffect() {
    AssignedEntity()->AddEffect(std::make_shared<TauntEffect>());
}

void GameplayEnemyView::RefreshEffects() {
    EntityView::RefreshEffects();
    const bool taunts = AssignedEntity()->HasEffect(EntityEffectType::Taunt);
    tauntBorder->SetActive(taunts);
    tauntDecorations->SetActive(taunts);
}

void GameplayEnemyView::OnHealthChanged(int healthChange) {
    EntityView::OnHealthChanged(healthChange);
    if (healthChange > 0)
        SpawnFx(AssetsVfxTemplates::Instance().gainHeal);
}

void GameplayEnemyView::OnStaminaChanged(const ValueChangeInfo& change) {
    EntityView::OnStaminaChanged(change);
    if (change.valueChange > 0)
        SpawnFx(AssetsVfxTemplates::Instance().gainStamina);
}

void GameplayEnemyView::EntityViewClick() {
    if (EnemyEntity* enemy = AssignedEnemy())
        WindowController::Instance()->ShowEntityInfo(*enemy, GameplayEnemiesController::Instance()->EnemyList());
}

} // namespace Kestrun::Gameplay
