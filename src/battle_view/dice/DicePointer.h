#pragma once

#include "battle/BattleFwd.h"
#include "engine/input/PointerHandlers.h"

namespace Kestrun::Gameplay {

/// Tells the owners of the dice what the finger does to them: tap, hold, drag and pass over. Dice are no part of the
/// interface, so they are hit whatever lies beneath them.
class DicePointer final : public Component {
private:
    /// From the finger's coming down on a die until it is lifted.
    struct Press {
        Ref<GameplayDie> die{};
        /// Still short enough for a tap, and has not left the die.
        bool pending = false;
        bool held = false;
        bool dragging = false;
    };

    void OnEnable() override;

    void OnPressed(const PointerEvent& event);
    void OnMoved(const PointerEvent& event);
    void OnReleased(const PointerEvent& event);

    void Drag(const PointerEvent& event);
    void Hover(const Ref<GameplayDie>& die);
    void Leave(GameplayDie& die);
    void BeginHold();
    void EndHold();

    Press press;
    Ref<GameplayDie> hovered;
    RoutineHandle holdTimer;
};

} // namespace Kestrun::Gameplay
