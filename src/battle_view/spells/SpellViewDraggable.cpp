/*
 * Turns presses and drags on a spell's icon into tooltips and calls to the drag controller. A
 * press shows the description, and a steep enough upward drag shrinks the icon and begins the
 * spell drag. Dice and entity cards count as targets, while the drawer's own panel blocks.
 */
#include "battle_view/spells/SpellViewDraggable.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/hud/GameplayUI.h"
#include "battle_view/spells/SpellDragController.h"
#include "battle_view/spells/SpellView.h"
#include "battle_view/spells/SpellsPanel.h"
#include "battle_view/tooltips/GameplayTooltipPopup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

#include <cmath>

namespace Kestrun::Gameplay {
namespace {

/// From straight up. A flatter swipe scrolls the drawer.
constexpr float MaxDragDegrees = 60.f;
constexpr float DraggedScale = 0.7f;
constexpr float ShrinkSeconds = 0.2f;

GameplayTooltipPopup& Tooltip() {
    return *GameplayUI::Instance()->tooltipPopup;
}

} // namespace

void SpellViewDraggable::OnPointerDown(const PointerEvent&) {
    Tooltip().ShowSpellDescription(spellView->Spell());
}

void SpellViewDraggable::OnPointerUp(const PointerEvent&) {
    Tooltip().DoHidePanel();
}

bool SpellViewDraggable::DragAllowedToBegin(const PointerEvent& event) {
    const Vec2 travel = event.Travel();
    // The angle is measured from straight up, the same to the left and right. A travel of (30, 30)
    // gives 45 degrees and begins a drag, (40, 20) gives about 63 and does not, and a downward one
    // is above 90.
    return glm::degrees(std::atan2(std::abs(travel.x), travel.y)) < MaxDragDegrees;
}

void SpellViewDraggable::OnDragBegin() {
    // The icon travels with the pointer, so it must not be hit in place of what lies under it.
    spellImage->SetHitTarget(false);
    Tween::KillAll(GetNode());
    Tween::Scale(GetNode(), DraggedScale, ShrinkSeconds).SetEase(Ease::Linear);
    SpellDragController::Instance()->BeginSpellDrag(*this);
}

void SpellViewDraggable::OnDragEnd() {
    Tooltip().DoHidePanel();
    spellImage->SetHitTarget(true);
    SpellDragController::Instance()->EndSpellDrag();
}

bool SpellViewDraggable::IsBlockedBy(Node& target) {
    return target.Get<SpellsPanel>() != nullptr;
}

bool SpellViewDraggable::ItemValid(Node& target) {
    return target.Get<GameplayDie>() || target.Get<EntityView>();
}

void SpellViewDraggable::OnDropSuccess(Node& target) {
    ResetToOrigin();
    // This needs the drag to be still on, so it has to run before OnDragEnd clears the controller.
    SpellDragController::Instance()->TryToUseSpell(target);
}

void SpellViewDraggable::ResetToOrigin() {
    DraggableItem::ResetToOrigin();
    // A quick drop can come within the 0.2 seconds of shrinking, and that tween would pull the
    // scale back down.
    Tween::KillAll(GetNode());
    GetNode().SetScale(1.f);
}

} // namespace Kestrun::Gameplay
