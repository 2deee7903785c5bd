#pragma once

#include "battle/commands/GameplayCommand.h"
#include "battle/previews/ActionResult.h"
#include "battle/targets/Target.h"
#include "content/enums/SpellID.h"

namespace Kestrun::Gameplay {

/// The casting of a spell. It pays the mana; checking for that and taking the charge is the business of
/// `GameplayController::TryCastSpell`. A drag builds one of its own to find targets and previews.
class UseSpellCommand final : public GameplayCommand {
public:
    explicit UseSpellCommand(SpellID spellID, Target target = {});

    const Gameplay::SpellAction& SpellAction() const { return *spellAction; }
    void SetCommandTarget(Target value) { target = std::move(value); }

    bool IsTargetValid() const { return IsTargetValid(target); }
    bool IsTargetValid(const Target& candidate) const;
    bool CanBeExecuted() const;
    /// The spell's preview, with its mana cost.
    ActionResult GetCommandResult() const;

private:
    Routine ExecutionRoutine() override;
    Routine FinishRoutine() override;

    int ManaCost() const;

    std::shared_ptr<Gameplay::SpellAction> spellAction;
    Ref<Spell> spell;
    Target target;
};

} // namespace Kestrun::Gameplay
