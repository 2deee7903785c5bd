#pragma once

#include "battle/phases/GameplayPhase.h"

namespace Kestrun::Gameplay {

/// Closes a turn: the enemies do what they intended, from left to right.
class EnemyActionsPhase final : public GameplayPhase {
public:
    static inline AppEvent<> OnPhaseStart;
    /// Before the dead are cleared away.
    static inline AppEvent<> OnPhaseEnd;

    GameplayPhaseType PhaseType() const override { return GameplayPhaseType::EnemyActions; }

private:
    Routine PhaseRoutine() override;
    void EndPhase() override;
};

} // namespace Kestrun::Gameplay
