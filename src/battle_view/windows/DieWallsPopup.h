#pragma once

#include "battle_view/windows/DieSelector.h"
#include "ui/windows/Window.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Kestrun {

class ExtendedDieSideDescription;

/// All six sides of a die, with a pager over the other dice of its group.
class DieWallsPopup final : public Window {
public:
    DieWallsPopup() : Window(WindowPriority::DieWalls) {}

    void Init(const std::vector<Ref<Die>>& dice, Die& selected);
    void Init(Die& die);
    void Init(const GameplayDice& dice, GameplayDie& selected);
    void Init(GameplayDie& die);

    Ref<DieSelector> dieSelector;
    Ref<Text> dieName;
    /// In face order.
    std::vector<Ref<ExtendedDieSideDescription>> sideDescriptions;

private:
    void OnCreate() override;
    void SetContent(const DieSelector::Selectee& selectee);
    void SetContent(const Die& die);
    void SetContent(const GameplayDie& die);
};

} // namespace Kestrun
