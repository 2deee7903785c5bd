#pragma once

#include "data/dice/Die.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

class ExtendedDieSideDescription;

/// One tier's row of the upgrade table. The rows are bought from the bottom up, each after a confirmation.
class DieUpgradeRow final : public Component {
public:
    /// The tier must have a side for that face.
    void Init(Die& shownDie, int tier, int sideID);
    void Refresh();
    void ShowUpgradePopup();
    /// Does nothing if the soft currency is short.
    void Upgrade();

    int UpgradeCost() const { return die->TierSideUpgradeRequiredSoft(dieTier); }

    Event<> OnUpgrade;

    Ref<ExtendedDieSideDescription> dieSideDescription;
    /// The tier's level, or its price in shards until it is forged.
    Ref<Text> rowDescription;
    Ref<Node> boughtIcon;
    Ref<Button> buyBtn;
    Ref<Text> upgradePrice;

private:
    bool IsRowBelowBought() const;

    Ref<Die> die;
    int dieTier = 0;
    int dieSideID = 0;
};

} // namespace Kestrun
