#pragma once

#include "battle/commands/GameplayCommand.h"
#include "battle/targets/Target.h"

#include <vector>

namespace Kestrun::Gameplay {

/// The use of a rolled die, by the hero or an enemy alike. Building one changes nothing, so it also serves as a
/// preview and as an enemy's intention.
class UseDieCommand final : public GameplayCommand {
public:
    UseDieCommand(GameplayDie& sourceDie, const std::vector<Target>& targets);

    const Ref<GameplayDie>& SourceDie() const { return sourceDie; }
    const std::vector<Ref<GameplayEntity>>& TargetEntities() const { return targetEntities; }
    const GameplayDice& TargetDice() const { return targetDice; }
    /// In the order in which they would run: first those on the user, then target by target.
    DieActionList DieActions() const;

    void PrepareActions();
    /// Takes the gone and the fallen out of `TargetEntities`. The actions stay as they are.
    void RemoveFallenTargets();

private:
    /// How an action went, as far as that matters to those after it.
    enum class Outcome { Done, UserFell, Dodged };

    Routine StartRoutine() override;
    Routine ExecutionRoutine() override;
    Routine FinishRoutine() override;

    void TurnOnUserIfDazed();
    Routine ActionsRoutine(DieActionList actions);
    Outcome Resolve(const std::shared_ptr<DieAction>& action);
    Outcome ResolveAttack(const std::shared_ptr<DieAction>& action, GameplayEntity& target);
    bool IsUserAlive() const;

    Ref<GameplayDie> sourceDie;
    Ref<GameplayEntity> sourceEntity;
    std::vector<Ref<GameplayEntity>> targetEntities;
    GameplayDice targetDice;
    /// One list for each target.
    std::vector<DieActionList> targetsActions;
    bool skipRemainingTargets = false;
};

} // namespace Kestrun::Gameplay
