#pragma once

#include "battle/phases/GameplayPhase.h"
#include "battle/phases/IActionsPhaseInterceptor.h"

namespace Kestrun::Gameplay {

/// Rolls the hero's dice, then waits while the player acts.
class PlayerActionsPhase final : public GameplayPhase {
public:
    /// Before the dice are rolled.
    static inline AppEvent<> OnPhaseStart;
    /// Not raised when the phase is replaced by force, as by clearing the encounter.
    static inline AppEvent<> OnPhaseEnd;

    explicit PlayerActionsPhase(std::shared_ptr<Tutorial::IActionsPhaseInterceptor> interceptor)
        : interceptor(std::move(interceptor)) {}

    GameplayPhaseType PhaseType() const override { return GameplayPhaseType::PlayerActions; }
    bool DiceAutoRolling() const { return diceAutoRolling; }
    bool WaitForPlayerActions() const { return waitForPlayerActions; }
    void FinishPlayerPhase() { waitForPlayerActions = false; }

private:
    void StartPhase() override;
    Routine PhaseRoutine() override;
    void EndPhase() override;

    std::shared_ptr<Tutorial::IActionsPhaseInterceptor> interceptor;
    bool diceAutoRolling = false;
    bool waitForPlayerActions = true;
};

} // namespace Kestrun::Gameplay
