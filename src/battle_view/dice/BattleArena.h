#pragma once

#include "battle/BattleFwd.h"
#include "engine/input/PointerHandlers.h"

namespace Kestrun::Gameplay {

class DiceTable;

/// The table on which both sides throw their dice. A tap on it skips a running throw.
class BattleArena final : public Component {
public:
    Ref<DiceTable> heroTable;
    Ref<DiceTable> enemyTable;

    /// After a tap on the table, whether or not there was a throw to skip.
    Event<> OnAreaClicked;

    /// For `BattleInterfaces`.
    Ref<IDiceTable> HeroTable() const;
    Ref<IDiceTable> EnemyTable() const;

private:
    void OnEnable() override;
    void SkipOnTap(const PointerEvent& press);
};

} // namespace Kestrun::Gameplay
