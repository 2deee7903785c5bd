/*
 * Looks after the dice of both sides as one group, whichever table they belong to. After each
 * frame's updates it puts the die nodes in order of height, and when the screen changes its shape
 * it sends them to their slots again. It also listens to every press and turns one on the table
 * into a skip for both dice controllers.
 */
#include "battle_view/dice/BattleArena.h"

#include "battle/GameplayController.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle_view/dice/DiceTable.h"
#include "battle_view/dice/DieSlotViews.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/dice/roller/PhysicalDie.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Kestrun::Gameplay {

Ref<IDiceTable> BattleArena::HeroTable() const {
    return heroTable;
}

Ref<IDiceTable> BattleArena::EnemyTable() const {
    return enemyTable;
}

std::vector<GameplayDieView*> BattleArena::DieViews() const {
    std::vector<GameplayDieView*> views;
    for (const auto& child : diceLayer->Children()) {
        // A node marked for removal can still be among the children, and must no longer be sorted
        // or tapped.
        if (auto* view = child->Get<GameplayDieView>(); view && !child->IsDoomed())
            views.push_back(view);
    }
    return views;
}

void BattleArena::OnEnable() {
    subscriptions += Input::OnPressed.Subscribe([this](const PointerEvent& press) { SkipOnTap(press); });
}

void BattleArena::OnResized() {
    StartRoutine(ReseatDiceRoutine());
}

Routine BattleArena::ReseatDiceRoutine() {
    // By then the layout has put the slots in their new places.
    co_await NextFrame();
    // The search starts at the parent because the slots stand beside the arena on the screen, not
    // under it.
    for (DieSlotView* slot : GetNode().Parent()->GetAllInChildren<DieSlotView>())
        slot->SetDieSlotPosition();
}

void BattleArena::OnLateUpdate() {
    const auto height = [](const GameplayDieView* view) { return view->physicalDie->GetPose().position.y; };
    auto views = DieViews();
    // Spares the nodes a reordering in the frames in which no die has passed another.
    if (std::ranges::is_sorted(views, {}, height))
        return;
    // Stable, so dice of equal height do not swap places. With heights of 0, 2 and 0 the second
    // die moves to the end and is drawn on top, while the other two keep their order.
    std::ranges::stable_sort(views, {}, height);
    for (GameplayDieView* view : views)
        view->GetNode().SetAsLastSibling();
}

void BattleArena::SkipOnTap(const PointerEvent& press) {
    if (!GetNode().WorldRect().Contains(press.position))
        return;
    const bool onMovingDie = std::ranges::any_of(DieViews(), [&press](const GameplayDieView* view) {
        return view->Covers(press.position) && view->physicalDie->IsMoving();
    });
    // A press that hit part of the interface belongs to that part, unless a moving die covers the
    // spot: then it still counts as a tap on the table.
    if (press.hit && !onMovingDie)
        return;
    const GameplayController& battle = *GameplayController::Instance();
    battle.heroDiceController->SkipDiceRolling();
    battle.enemyDiceController->SkipDiceRolling();
    OnAreaClicked.Raise();
}

} // namespace Kestrun::Gameplay
