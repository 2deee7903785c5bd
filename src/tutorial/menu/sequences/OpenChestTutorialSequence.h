#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Kestrun::Tutorial {

/// Leads from a battle's summary to the shop, and has the player open a chest that holds just what the next lesson
/// needs: cards of the first hero in the silver one, shards of his die in the gold one.
class OpenChestTutorialSequence final : public MenuTutorialSequence {
public:
    enum class ChestTypeTutorial { SilverChest, GoldChest };

    /// The skip that starts it at the shop's button, for when there is no summary to leave.
    static constexpr int FromShopButton = 2;

    /// The hints are for leaving the summary, opening the shop and buying the chest.
    explicit OpenChestTutorialSequence(ChestTypeTutorial chestType, std::vector<std::string> hintTextsID = {})
        : chestType(chestType), hintTextsID(std::move(hintTextsID)) {}

private:
    class BuyChestStep;
    class WaitForOpenChestStep;

    /// Starts the first step, and then keeps the player in the shop.
    void Start() override;
    StepList CreateSteps() override;
    void OnComplete() override;

    std::string GetHint(std::size_t index) const;
    std::string GetChestAnalytics(int step) const;

    ChestTypeTutorial chestType;
    std::vector<std::string> hintTextsID;
};

} // namespace Kestrun::Tutorial
