/*
 * Draws a combatant's figures on its card, previews changes to them, turns the card over and tells
 * a click from a hold. `AssignEntity` has to come first, because the refresh and preview methods
 * read the combatant untested. A preview writes over the figures in place, and `HideChange` ends
 * it by drawing the real values again. Turns are built from half turns that scale the body, and
 * `turn` keeps the latest so that the next can finish it.
 */
#include "battle_view/cards/EntityView.h"

#include "battle/effects/passives/HealthPassives.h"
#include "battle/entities/GameplayEntity.h"
#include "battle_view/status/EffectsView.h"
#include "battle_view/status/HealthViews.h"
#include "battle_view/status/StaminaViews.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <cmath>

namespace Kestrun::Gameplay {

namespace {

constexpr Color ShieldGainColor{0.f, 1.f, 0.f, 1.f};
constexpr Color ShieldLossColor{1.f, 0.f, 0.f, 1.f};

constexpr float EdgeOn = 90.f;
constexpr float HalfTurnSeconds = 0.2f;

constexpr float HoldSeconds = 0.15f;
// Names the delayed call, so that `CancelPress` stops it and no other.
constexpr auto HoldCall = "Hold";

} // namespace

void EntityView::AssignEntity(GameplayEntity& entity) {
    assignedEntity = entity;
    if (nameText)
        nameText->SetText(entity.Name());
    SetAvatar(entity.CharacterContent().portraitSprite);
    SetHighlighted(false);
    Refresh();
    SubscribeEntityEvents();
}

void EntityView::Refresh() {
    HideChange();
    RefreshEffects();
}

void EntityView::SetAvatar(const Sprite& sprite) {
    avatar->SetSprite(sprite);
}

void EntityView::RefreshHealth() {
    healthView->SetHealth(assignedEntity->Health(), assignedEntity->MaxHealth());
}

void EntityView::RefreshStamina() {
    staminaView->SetStamina(assignedEntity->Stamina(), assignedEntity->MaxStamina());
}

void EntityView::RefreshShield() {
    const int shield = assignedEntity->Shield();
    shieldIcon->SetActive(shield > 0);
    shieldText->SetText(shield > 0 ? std::to_string(shield) : "");
}

void EntityView::RefreshEffects() {
    effectsView->Refresh(*assignedEntity);
    // Without this effect the thresholds are left as they were.
    if (const auto hybrid = assignedEntity->GetEffect<HybridEffect>(EntityEffectType::Hybrid))
        healthView->SetThresholds(hybrid->RemainingThresholds(), assignedEntity->MaxHealth());
}

void EntityView::SetHighlighted(bool highlight) {
    highlightBackground->SetActive(highlight);
}

void EntityView::SetDimmed(bool dimmed) {
    nonTargetableIndicator->SetActive(dimmed);
}

void EntityView::ShowChange(const EntityChange& change) {
    if (previewLayer)
        previewLayer->SetEnabled(true);
    // Parts with no change are skipped and keep their real figures.
    if (change.healthChange != 0)
        healthView->ShowChange(assignedEntity->Health(), assignedEntity->MaxHealth(), change.healthChange);
    if (change.shieldChange != 0)
        ShowShieldChange(change.shieldChange);
    if (change.staminaChange != 0)
        staminaView->ShowChange(assignedEntity->Stamina(), assignedEntity->MaxStamina(), change.staminaChange);
}

void EntityView::ShowShieldChange(int change) {
    constexpr float ThrobScale = 1.25f;
    constexpr float ThrobSeconds = 0.45f;
    // The badge is hidden at a shield of 0, so a preview has to show it. A shield of 3 with a
    // change of -3 reads 0 in red.
    shieldIcon->SetActive(true);
    shieldText->SetText(std::to_string(assignedEntity->Shield() + change));
    shieldText->SetColor(change > 0 ? ShieldGainColor : ShieldLossColor);

    Node& label = shieldText->GetNode();
    // The throb loops forever, so an earlier one must be killed here. The kill leaves the label at
    // whatever scale it had reached, hence the reset before the new throb.
    Tween::KillAll(label);
    label.SetScale(1.f);
    Tween::Scale(label, ThrobScale, ThrobSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void EntityView::HideChange() {
    if (previewLayer)
        previewLayer->SetEnabled(false);
    RefreshHealth();
    shieldText->SetColor(Color::White());
    Tween::KillAll(shieldText->GetNode());
    shieldText->GetNode().SetScale(1.f);
    // Also hides the badge again if only the preview had brought it up.
    RefreshShield();
    RefreshStamina();
}

Sequence EntityView::DoTurnOver(Action halfTurnAction) {
    // Two turns at once would both be setting the body's scale.
    turn.Complete();
    const Sequence sequence(*this);
    sequence.Append(HalfTurn(0.f, EdgeOn));
    if (halfTurnAction)
        sequence.AppendCallback(std::move(halfTurnAction));
    turn = sequence.Append(HalfTurn(EdgeOn, 0.f));
    return sequence;
}

Sequence EntityView::DoTurnSwapFrontBack(Action halfTurnAction) {
    return DoTurnOver([this, action = std::move(halfTurnAction)] {
        // Runs while the card is edge-on, so the swap isn't seen. The caller's action finds the
        // new face already up.
        SwapFrontBack();
        if (action)
            action();
    });
}

Sequence EntityView::DoTurnFromBack() {
    const Sequence sequence = DoTurnOver([this] { SwapToFront(); });
    // Comes after `DoTurnOver`, which finishes any earlier turn, so that no swap left over from
    // that turn can undo it.
    SwapToBack();
    return sequence;
}

Sequence EntityView::DoTurnFrom90() {
    turn.Complete();
    // Set at once instead of waiting for the tween, so the card isn't seen flat before it opens.
    TurnTo90();
    const Sequence sequence(*this);
    turn = sequence.Append(HalfTurn(EdgeOn, 0.f));
    return sequence;
}

void EntityView::TurnTo90() {
    SetTurn(EdgeOn);
}

Tween EntityView::HalfTurn(float fromDegrees, float toDegrees) {
    return Tween::Value(*this, fromDegrees, toDegrees, HalfTurnSeconds, [this](float degrees) { SetTurn(degrees); })
        .SetEase(Ease::InOutSine);
}

void EntityView::SetTurn(float degrees) {
    // A turning card comes towards the player, and so looks taller.
    constexpr float Lift = 0.12f;
    const float angle = glm::radians(degrees);
    // The scale is (1, 1) at 0 degrees, about (0.71, 1.08) at 45 and (0, 1.12) at 90.
    body->SetScale({std::abs(std::cos(angle)), 1.f + Lift * std::sin(angle)});
}

void EntityView::SwapToBack() {
    front->SetActive(false);
    back->SetActive(true);
}

void EntityView::SwapToFront() {
    front->SetActive(true);
    back->SetActive(false);
}

void EntityView::SwapFrontBack() {
    if (front->IsActiveSelf())
        SwapToBack();
    else
        SwapToFront();
}

void EntityView::OnPointerDown(const PointerEvent&) {
    isPointerDown = true;
    CallLater(
        HoldSeconds,
        [this] {
            // Clearing the flag keeps the release after a hold from counting as a click: letting
            // go after 0.1 seconds clicks, after 0.2 it has already held.
            isPointerDown = false;
            EntityViewHold();
        },
        HoldCall);
}

void EntityView::OnPointerUp(const PointerEvent&) {
    if (!isPointerDown)
        return;
    CancelPress();
    EntityViewClick();
}

void EntityView::OnPointerEnter(const PointerEvent&) {
    OnPointerEnterEvent.Raise();
    if (assignedEntity)
        assignedEntity->OnMouseEnterEvent.Raise();
}

void EntityView::OnPointerExit(const PointerEvent&) {
    // Leaving the card ends the press, so neither a hold nor a click follows, even if the pointer
    // returns before it is released.
    CancelPress();
    OnPointerExitEvent.Raise();
    if (assignedEntity)
        assignedEntity->OnMouseExitEvent.Raise();
}

void EntityView::CancelPress() {
    isPointerDown = false;
    CancelCalls(HoldCall);
}

} // namespace Kestrun::Gameplay
