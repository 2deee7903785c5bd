/*
 * Shows one side of a die at one tier, with its price, and buys it for soft currency. A press on
 * the button asks for confirmation, and the purchase then pays, unlocks the side, redraws the row
 * and tells the listeners, in that order.
 */
#include "screens/dice/legacy/DieUpgradeRow.h"

#include "battle_view/tooltips/ExtendedDieSideDescription.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/ShopManager.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void DieUpgradeRow::Init(Die& shownDie, int tier, int sideID) {
    die = shownDie;
    dieTier = tier;
    dieSideID = sideID;
    Refresh();
}

void DieUpgradeRow::Refresh() {
    // A row may be refreshed before it has been given a die.
    if (!die)
        return;
    const bool forged = die->IsTierUnlocked(dieTier);
    rowDescription->SetText(forged ? fmt::format("Lvl. {}", dieTier)
                                   : fmt::format("{} <sprite name=\"shards\">", die->TierRequiredShards(dieTier)));
    dieSideDescription->SetDieSide(*die->GetDieSide(dieTier, dieSideID), die->DieType());

    const bool bought = die->IsSideUnlocked(dieTier, dieSideID);
    boughtIcon->SetActive(bought);
    // The button is hidden while the side cannot be bought yet or is bought already. If only the
    // money is short, it stays in view but cannot be pressed.
    buyBtn->SetActive(!bought && forged && IsRowBelowBought());
    upgradePrice->SetText(std::to_string(UpgradeCost()));
    SetButtonInteractable(*buyBtn, ShopManager::Instance()->PurchasePossible(CurrencyType::Soft, UpgradeCost()));
}

bool DieUpgradeRow::IsRowBelowBought() const {
    const auto below = die->GetDieSides(dieTier - 1);
    // Tier 1 has nothing to wait for, and neither has a row above a tier without sides. Otherwise
    // the first side of the tier below decides.
    return dieTier == 1 || below.empty() || die->IsSideUnlocked(below.front());
}

void DieUpgradeRow::ShowUpgradePopup() {
    WindowController::Instance()->Show_ConfirmationWindow("Do you want to buy die wall?",
                                                          [row = Ref<DieUpgradeRow>(*this)] {
                                                              // The row may be destroyed while the question is
                                                              // open, so the callback holds a Ref and checks it
                                                              // before use.
                                                              if (row)
                                                                  row->Upgrade();
                                                          });
}

void DieUpgradeRow::Upgrade() {
    // Payment comes first, so a failed purchase leaves the die and the row as they were.
    if (!ShopManager::Instance()->TryToPurchase(CurrencyType::Soft, UpgradeCost()))
        return;
    die->UnlockSide(dieTier, dieSideID);
    Refresh();
    OnUpgrade.Raise();
}

} // namespace Kestrun
