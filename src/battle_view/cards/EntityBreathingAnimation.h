#pragma once

#include "battle/BattleFwd.h"
#include "engine/tween/Tween.h"

namespace Kestrun {

/// Makes a part of a card breathe, the faster the more its combatant is hurt.
class EntityBreathingAnimation final : public Component {
public:
    bool playOnEnable = true;
    float breathInDuration = 2.5f;
    Vec2 breathInScale{1.01f, 1.01f};
    Ease breathInEase = Ease::InSine;
    float breathOutDuration = 2.f;
    Vec2 breathOutScale{0.98f, 0.95f};
    Ease breathOutEase = Ease::InOutSine;
    /// From this at no health, the speed falls evenly to 1 at full health.
    float speedAtNoHealth = 2.5f;

    void StartBreathing();
    void StopBreathing();

private:
    void OnEnable() override;
    void OnDisable() override;

    void TryToAssignEntity();
    void OnAssignedEntityHealthChanged();

    Tween breathingSequence;
    Ref<GameplayEntity> assignedEntity;
};

} // namespace Kestrun
