#pragma once

#include "battle/BattleFwd.h"
#include "ui/widgets/ObjectSelector.h"

namespace Kestrun {

class ItemView;

/// A die in battle or an owned one; only one of the two is set.
struct DieSelectee {
    Ref<GameplayDie> gameplayDie{};
    Ref<Die> die{};

    bool IsGone() const;
    bool operator==(const DieSelectee&) const = default;
};

/// Pages through dice, with a tile that shows the current one. Dice that leave the battle drop out of the list.
class DieSelector final : public ObjectSelector<DieSelectee> {
public:
    using Selectee = DieSelectee;

    void SetDice(const std::vector<Ref<Die>>& dice, Die& selected);
    void SetDice(const GameplayDice& dice, GameplayDie& selected);

    Ref<ItemView> itemView;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void SetDieView(const Selectee& selectee);

    std::vector<Selectee> selectees;
};

} // namespace Kestrun
