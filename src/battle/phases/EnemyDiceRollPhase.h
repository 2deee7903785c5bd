#pragma once

#include "battle/phases/GameplayPhase.h"

namespace Kestrun::Gameplay {

/// Opens a turn: the enemies roll, and show what they intend.
class EnemyDiceRollPhase final : public GameplayPhase {
public:
    static inline AppEvent<> OnPhaseStart;

    GameplayPhaseType PhaseType() const override { return GameplayPhaseType::EnemyDiceRoll; }
    /// Until the dice lie in their slots.
    bool RollingPart() const { return rollingPart; }

private:
    void StartPhase() override;
    Routine PhaseRoutine() override;
    void EndPhase() override;

    bool rollingPart = false;
};

} // namespace Kestrun::Gameplay
