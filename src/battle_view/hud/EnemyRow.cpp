#include "battle_view/hud/EnemyRow.h"

#include "engine/tween/Tween.h"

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
    const float overlap = members.size() > 1 ? excess / static_cast<float>(members.size() - 1) : 0.f;

    float left = -(total - excess) / 2;
    for (Node* member : members) {
        member->GetOrAdd<RowGlide>().MoveTo(left + member->Size().x / 2);
        left += member->Size().x - overlap;
    }
}

void RowGlide::MoveTo(float x) {
    constexpr float Seconds = 0.2f;
    if (goal == x)
        return;
    goal = x;
    const auto place = [this](float value) { GetNode().SetAnchoredPosition({value, GetNode().AnchoredPosition().y}); };
    Tween::KillAll(*this);
    if (arrived)
        Tween::Value(*this, GetNode().AnchoredPosition().x, x, Seconds, place);
    else
        place(x);
}

} // namespace Kestrun::Gameplay
