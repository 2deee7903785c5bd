/*
 * Finds out what lies under a point where a die is dropped, and reports to the battle when the
 * pointer enters or leaves the reroll and sacrifice areas. `DicePointer` passes the collected hits
 * to the owner of the dragged die, which decides what the drop means.
 */
#include "battle_view/dice/DropAreas.h"

#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/dice/GameplayDieView.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Kestrun {

DropHits DropHitsAt(Vec2 point, const GameplayDie& dropped) {
    DropHits hits;
    // Goes through everything under the point, since a card and an area can lie on top of each
    // other there. The first enemy and the first hero found are kept.
    for (const Node* node : Input::HitsAt(point)) {
        if (const auto* card = node->Get<EntityView>()) {
            GameplayEntity* entity = card->AssignedEntity();
            if (!hits.enemy)
                hits.enemy = dynamic_cast<EnemyEntity*>(entity);
            if (!hits.hero)
                hits.hero = dynamic_cast<HeroEntity*>(entity);
        }
        hits.rerollArea |= node->Tag() == DropTags::Reroll;
        hits.sacrificeArea |= node->Tag() == DropTags::Sacrifice;
        hits.diceDetectionArea |= node->Tag() == DropTags::Tray;
    }

    const GameplayDice dice = GameplayDieView::DiceAt(point);
    // The dragged die is usually under the finger itself and must not count as its own target.
    // From dropped, B, C the result is B.
    const auto other = std::ranges::find_if(dice, [&dropped](const Ref<GameplayDie>& die) { return die != &dropped; });
    if (other != dice.end())
        hits.die = *other;
    return hits;
}

// `DicePointer` can call this again when the finger slips off a die above the area, so a second
// enter may come without an exit between.
void RerollArea::OnPointerEnter(const PointerEvent&) {
    GameplayController::Instance()->RerollAreaEnter();
}

void RerollArea::OnPointerExit(const PointerEvent&) {
    GameplayController::Instance()->RerollAreaExit();
}

void SacrificeArea::OnPointerEnter(const PointerEvent&) {
    GameplayController::Instance()->SacrificeAreaEnter();
}

void SacrificeArea::OnPointerExit(const PointerEvent&) {
    GameplayController::Instance()->SacrificeAreaExit();
}

} // namespace Kestrun
