/*
 * Lays the members out from left to right about the middle of the row, and takes the width that is
 * lacking in equal parts from each pair of neighbours.
 */
#include "battle_view/hud/EnemyRow.h"

#include <algorithm>

namespace Kestrun::Gameplay {

void EnemyRow::Arrange(Axis axis) {
    if (axis != Axis::Horizontal)
        return;
    const auto members = Members();
    float total = 0.f;
    for (const Node* member : members)
        total += member->Size().x;
    const float excess = std::max(0.f, total - Room(axis));
    // Three members of 300 in a room of 700 are 200 too wide, so each overlaps the next by 100 and
    // their centres come to -200, 0 and 200. A single member has no neighbour, hence the check
    // against dividing by zero.
    const float overlap = members.size() > 1 ? excess / static_cast<float>(members.size() - 1) : 0.f;

    float left = -(total - excess) / 2;
    for (Node* member : members) {
        member->SetAnchoredPosition({left + member->Size().x / 2, member->AnchoredPosition().y});
        left += member->Size().x - overlap;
    }
}

} // namespace Kestrun::Gameplay
