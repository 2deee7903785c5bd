/*
 * Builds the square wells in which dice rest, each with a smaller seat in its middle that gives
 * the die its home and its size. The dice are not children of the slots but lie in the arena's
 * dice layer, in front of them. Whatever should show over a resting die therefore gets a canvas of
 * its own.
 */
#include "battle_view/dice/DieSlotLayout.h"

#include "battle_view/dice/ArenaLayout.h"
#include "engine/widgets/graphics/Canvas.h"
#include "ui/kit/Kit.h"

namespace Kestrun::Gameplay {
namespace {

// The seat's width decides the scale of the resting die. 138 in a slot of 164 leaves a margin of
// 13 on each side; an enemy's 106 in 130 leaves 12.
constexpr float HeroSeatSize = 138.f;
constexpr float EnemySeatSize = 106.f;
constexpr float CountHeight = 44.f;
constexpr float MarkSize = 50.f;

template <class Slot>
Slot& BuildSlot(Node& parent, std::string name, float size, float seatSize) {
    Node& root = Kit::Well(parent, std::move(name), Kit::Size(size, size));
    auto& slot = root.Add<Slot>();
    slot.seat = root.AddChild("Seat", Anchor::Centre(seatSize, seatSize));
    return slot;
}

/// For what reaches over the corner of the die in the slot.
void RaiseAboveDice(Node& node) {
    // Same sorting order as the dice, but at 50 instead of 100, so nearer to the camera. A carried
    // die at 25 still passes in front.
    node.Add<Canvas>(DiceSortingOrder, RenderMode::Camera).SetPlaneDistance(OverDicePlaneDistance);
}

Node& BuildIntention(Node& slot, std::string name, const Color& color, Sprite mark) {
    Image& ring = Kit::Icon(slot, std::move(name), Sprite("ui/highlight"), Anchor::Stretch(-20));
    ring.SetColor(color);
    // Just the mark is raised. The ring stays in the slot's own layer and shows around the die, as
    // it reaches 20 beyond the slot.
    RaiseAboveDice(
        Kit::Icon(ring.GetNode(), "Mark", std::move(mark), Anchor::BottomRight(MarkSize, MarkSize).At(-14, 4))
            .GetNode());
    // Hides the mark too, as it is a child of the ring. `EnemyDieSlotView` switches the ring on
    // once the enemy's intention is known.
    ring.SetActive(false);
    return ring.GetNode();
}

} // namespace

HeroDieSlotView& BuildHeroDieSlot(Node& parent) {
    auto& slot = BuildSlot<HeroDieSlotView>(parent, "HeroDieSlot", HeroDieSlotSize, HeroSeatSize);
    Node& count = Kit::Icon(slot.GetNode(), "Rerolls", Kit::SpriteOf(Kit::Toned::Pill, Theme::Tone::Blue),
                            Anchor::TopRight(2 * CountHeight, CountHeight).At(8, 20))
                      .GetNode();
    // The pill reaches over the slot's corner, where the die would otherwise cover it. Its icon
    // and label are children and rise with it.
    RaiseAboveDice(count);
    Kit::Icon(count, "Icon", Sprite("icons/reroll"), Anchor::Left(34, 34).At(9, 0));
    slot.rerollCount = Kit::Label(count, "Count", Theme::Small.Sized(34), Anchor::Right(40, CountHeight).At(-7, 0));
    return slot;
}

EnemyDieSlotView& BuildEnemyDieSlot(Node& parent) {
    auto& slot = BuildSlot<EnemyDieSlotView>(parent, "EnemyDieSlot", EnemyDieSlotSize, EnemySeatSize);
    slot.highlightOffensive = BuildIntention(slot.GetNode(), "Offensive", Theme::Bad, Sprite("dice/intent_attack"));
    slot.highlightDefensive = BuildIntention(slot.GetNode(), "Defensive", Theme::Cool, Sprite("dice/intent_defend"));
    return slot;
}

} // namespace Kestrun::Gameplay
