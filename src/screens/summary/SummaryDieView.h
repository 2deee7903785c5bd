#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class Die;
class ItemView;

/// A die that fought, with its experience and a mark that shows once that is enough for a new side.
class SummaryDieView final : public Component {
public:
    /// Shows the balance as it was before the last `pendingExp` came in.
    void Show(Die& die, int pendingExp = 0);
    /// Counts the last so many points of the balance in, one a frame. It does nothing while the tile is not shown.
    void CountUp(int gainedExp) { StartRoutine(CountUpRoutine(gainedExp)); }

    Ref<ItemView> tile;
    /// Holds the label. Experience flies to it.
    Ref<Node> expGroup;
    Ref<Text> expLabel;
    Ref<Node> expIndicator;

private:
    Routine CountUpRoutine(int gainedExp);
    void ShowExp(int exp);

    int requiredExp = 0;
};

} // namespace Kestrun
