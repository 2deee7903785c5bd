#pragma once

#include "battle/BattleFwd.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Kestrun::Gameplay {

/// A battle die as the player sees it.
class GameplayDieView final : public Component {
public:
    /// Null for a die that is on no table.
    static GameplayDieView* Of(const GameplayDie& die);
    /// The dice at a point of the world, front first. A die that is being dragged is not among them.
    static GameplayDice DiceAt(Vec2 point);

    /// Draws it again from its die: `IBattleView::DieChanged`.
    void Refresh();
    /// Lights up the rolled face. Dice are never dimmed.
    void SetHighlighted(bool on);
    /// `IBattleView::DieDragging`.
    void SetDragging(bool on);
    /// `IBattleView::MoveDieToPointer`.
    void MoveToPointer();
};

} // namespace Kestrun::Gameplay
