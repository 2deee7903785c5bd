/*
 * Loops a node between two scales, faster as the combatant's health falls. Enabling it starts two
 * independent things: a search for the combatant of the card above it, repeated until there is
 * one, and the loop itself after a random delay. From then on, health events change only the
 * loop's speed.
 */
#include "battle_view/cards/EntityBreathingAnimation.h"

#include "battle/entities/GameplayEntity.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/status/Ball.h"

#include <cmath>

namespace Kestrun {

void EntityBreathingAnimation::OnEnable() {
    TryToAssignEntity();
    // The delay keeps cards from breathing in step.
    if (playOnEnable)
        CallLater(Random::Range(0.f, 1.f), [this] { StartBreathing(); });
}

void EntityBreathingAnimation::OnDisable() {
    CancelAllCalls();
    // Rewinding first puts the node back to its starting scale; a kill alone would leave it
    // wherever the breath had got to.
    breathingSequence.Rewind();
    breathingSequence.Kill();
}

void EntityBreathingAnimation::StartBreathing() {
    if (breathingSequence) {
        breathingSequence.Play();
        return;
    }
    Node& node = GetNode();
    node.SetScale(breathOutScale);
    breathingSequence = Sequence(*this)
                            .Append(Tween::Scale(node, breathInScale, breathInDuration).SetEase(breathInEase))
                            .Append(Tween::Scale(node, breathOutScale, breathOutDuration).SetEase(breathOutEase))
                            .SetLoops(Tween::Forever);
}

void EntityBreathingAnimation::StopBreathing() {
    if (breathingSequence.IsPlaying())
        breathingSequence.Rewind();
}

void EntityBreathingAnimation::TryToAssignEntity() {
    constexpr float RetrySeconds = 0.1f;
    const auto* view = GetNode().GetInParents<EntityView>();
    // Outside a card there is nothing to wait for, so no retry is made.
    if (!view)
        return;
    assignedEntity = view->AssignedEntity();
    if (assignedEntity)
        subscriptions +=
            assignedEntity->OnHealthValueChanged.Subscribe([this](int) { OnAssignedEntityHealthChanged(); });
    else
        CallLater(RetrySeconds, [this] { TryToAssignEntity(); });
}

void EntityBreathingAnimation::OnAssignedEntityHealthChanged() {
    const float health = Clamp01(Ball::LevelOf(assignedEntity->Health(), assignedEntity->MaxHealth()));
    // With the default of 2.5, a level of 0.5 gives a speed of 1.75.
    breathingSequence.SetSpeed(std::lerp(speedAtNoHealth, 1.f, health));
}

} // namespace Kestrun
