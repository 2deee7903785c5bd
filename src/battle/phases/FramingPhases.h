#pragma once

// The phases around the turns: before the battle, before each encounter, and after the result.

#include "battle/phases/GameplayPhase.h"

namespace Kestrun::Gameplay {

/// Sets up the level and the hero, and tells the opening story.
class GameplayPreparationPhase final : public GameplayPhase {
public:
    GameplayPhaseType PhaseType() const override { return GameplayPhaseType::GameplayPreparation; }

private:
    Routine PhaseRoutine() override;
    void EndPhase() override;
};

/// Brings on the next encounter's enemies.
class EncounterPreparationPhase final : public GameplayPhase {
public:
    GameplayPhaseType PhaseType() const override { return GameplayPhaseType::EncounterPreparation; }

private:
    Routine PhaseRoutine() override;
    void EndPhase() override;
};

/// Where the machine rests once the battle is decided.
class GameplaySummaryPhase final : public GameplayPhase {
public:
    GameplayPhaseType PhaseType() const override { return GameplayPhaseType::GameplaySummary; }
};

} // namespace Kestrun::Gameplay
