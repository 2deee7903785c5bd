#pragma once

#include "data/dice/Die.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

class DieSideView;

/// A side in the upgrade tree, bought with the die's experience. Any bought side of the tier below opens it.
class TreeDieSide final : public Component {
public:
    struct UpgradePayData {
        int requiredExp = 0;
        int dieExpToUse = 0;

        static UpgradePayData Calculate(const Die& die, int dieTier);
    };

    void Init(Die& shownDie, const Die::Side& side, int tier);
    void Refresh();
    /// Checks only the price; the button's state enforces the rest.
    void Click();
    /// Unlike a purchase in the grid, this tells neither the die manager nor analytics.
    void Upgrade(const UpgradePayData& payment);

    Event<> OnUpgrade;

    Ref<DieSideView> sideView;
    Ref<Node> lockIcon;
    Ref<Text> sideNumber;
    Ref<Button> buyBtn;
    Ref<Text> buyBtnText;

private:
    Ref<Die> die;
    Die::Side sideContent;
    int dieTier = 0;
};

} // namespace Kestrun
