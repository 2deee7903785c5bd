/*
 * Links each slot to its die and shows what the battle knows about it. The base class turns the
 * seat's place and width into the die's home. The hero's slot rewrites its label when an event
 * reports a change, whereas the enemy's slot works out its highlight anew in every update.
 */
#include "battle_view/dice/DieSlotViews.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/actions/DieAction.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle_view/dice/GameplayDieView.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun::Gameplay {
namespace {

/// Meant: of all the enemy's dice together, and an attack outweighs a defence.
DieActionPurpose IntentionOf(const EnemyEntity& enemy) {
    // An attack ends the search at once, while a defence is remembered and the search goes on.
    // Defensive followed by offensive gives offensive; defensive alone gives defensive; with
    // neither, the result stays `None`.
    auto intention = DieActionPurpose::None;
    for (const auto& command : enemy.PreparedDieCommands()) {
        for (const auto& action : command->DieActions()) {
            if (action->Purpose() == DieActionPurpose::Offensive)
                return DieActionPurpose::Offensive;
            if (action->Purpose() == DieActionPurpose::Defensive)
                intention = DieActionPurpose::Defensive;
        }
    }
    return intention;
}

} // namespace

void DieSlotView::AssignDie(GameplayDie& die) {
    assignedDie = die;
}

void DieSlotView::SetDieSlotPosition() {
    // Does nothing for an empty slot or a die without a view. The second argument is the die's
    // scale: a seat half as wide as a die's edge gives 0.5.
    if (auto* view = assignedDie ? GameplayDieView::Of(*assignedDie) : nullptr)
        view->SetSlotPosition(seat->Position(), seat->Size().x / GameplayDieView::Edge);
}

void HeroDieSlotView::AssignDie(GameplayDie& die) {
    // The base must store the die first, because the label is read from the assigned one.
    DieSlotView::AssignDie(die);
    RefreshRerollsLabel();

    const auto refresh = [this] { RefreshRerollsLabel(); };
    // Without this, a slot given another die would still answer to the owner of the former one.
    // The new die must already have an owner.
    dieSubscriptions.Clear();
    dieSubscriptions += GameplayController::Instance()->heroDiceController->OnRollsChanged.Subscribe(refresh);
    dieSubscriptions += die.DieOwner()->OnEffectsChanged.Subscribe(refresh);
}

void HeroDieSlotView::RefreshRerollsLabel() {
    const GameplayDie* die = AssignedDie();
    if (!die || !rerollCount)
        return;
    // A sticky owner's dice show "X" whatever number of rolls is left.
    const bool stuck = die->DieOwner()->HasEffect(EntityEffectType::Sticky);
    const int rollsLeft = GameplayController::Instance()->heroDiceController->RollsLeft(*die);
    rerollCount->SetText(stuck ? "X" : std::to_string(rollsLeft));
}

void EnemyDieSlotView::OnUpdate() {
    const auto* enemy = AssignedDie() ? dynamic_cast<const EnemyEntity*>(AssignedDie()->DieOwner().Get()) : nullptr;
    // While the enemy dice roll, both highlights stay off, and the prepared commands are not
    // looked at.
    const bool decided = enemy && !GameplayCore::Instance()->AreEnemyDiceRolling();
    const DieActionPurpose intention = decided ? IntentionOf(*enemy) : DieActionPurpose::None;
    highlightOffensive->SetActive(intention == DieActionPurpose::Offensive);
    highlightDefensive->SetActive(intention == DieActionPurpose::Defensive);
}

} // namespace Kestrun::Gameplay
