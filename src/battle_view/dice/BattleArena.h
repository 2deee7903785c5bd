#pragma once

#include "battle/BattleFwd.h"
#include "core/Controller.h"
#include "engine/input/PointerHandlers.h"

namespace Kestrun::Gameplay {

class DiceTable;
class GameplayDieView;

/// The table on which both sides throw their dice. A tap on it skips a running throw.
class BattleArena final : public Core::Controller<BattleArena> {
public:
    /// Holds every die. It covers the part of the table on which they can lie, with its origin in the middle.
    Ref<Node> diceLayer;
    Ref<DiceTable> heroTable;
    Ref<DiceTable> enemyTable;

    /// After a tap on the table, whether or not there was a throw to skip.
    Event<> OnAreaClicked;

    /// For `BattleInterfaces`.
    Ref<IDiceTable> HeroTable() const;
    Ref<IDiceTable> EnemyTable() const;

    /// The dice of both sides, the lowest first.
    std::vector<GameplayDieView*> DieViews() const;

private:
    void OnEnable() override;
    /// The screen has changed its shape, and the slots have moved with the rest.
    void OnResized() override;
    Routine ReseatDiceRoutine();
    void OnLateUpdate() override;
    void SkipOnTap(const PointerEvent& press);
};

} // namespace Kestrun::Gameplay
