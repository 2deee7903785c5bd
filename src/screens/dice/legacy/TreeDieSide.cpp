/*
 * Shows one side of a die in the upgrade tree and sells it for that die's experience. Init binds
 * the die and the side and must come before a click. A click works out the payment, debits it,
 * unlocks the side and redraws the tile, then brings the windows that show the die up to date.
 */
#include "screens/dice/legacy/TreeDieSide.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/info/DieInfoUI.h"
#include "screens/dice/page/DiceScreenUI.h"
#include "screens/dice/sides/DieSideView.h"
#include "ui/widgets/GrayableGraphic.h"

#include <algorithm>

namespace Kestrun {

TreeDieSide::UpgradePayData TreeDieSide::UpgradePayData::Calculate(const Die& die, int dieTier) {
    const int required = die.TierSideUpgradeRequiredExp(dieTier);
    // With a balance of 30 and a price of 50 this gives {50, 30}. Click goes on only when the
    // balance covers the price, so there both numbers are equal.
    return {required, std::min(die.ExpBalance(), required)};
}

void TreeDieSide::Init(Die& shownDie, const Die::Side& side, int tier) {
    die = shownDie;
    sideContent = side;
    dieTier = tier;
    Refresh();
}

void TreeDieSide::Refresh() {
    if (!die)
        return;
    const bool locked = !die->IsSideUnlocked(sideContent);
    sideView->SetDieSide(*die, sideContent);
    // Must follow SetDieSide, which sets the grayness itself from the side's actions.
    sideView->SetGrayedOut(locked);
    lockIcon->SetActive(locked);
    sideNumber->SetText(fmt::format("No. {}", sideContent.dieSideID));
    buyBtn->SetActive(locked);
    if (!locked)
        return;

    const int price = die->TierSideUpgradeRequiredExp(dieTier);
    buyBtnText->SetText(std::to_string(price));
    // A side of tier 3 needs tier 3 unlocked and a highest unlocked side of at least 2.
    const bool offered = die->IsTierUnlocked(dieTier) && die->HighestUnlockedSide() >= dieTier - 1;
    SetButtonInteractable(*buyBtn, offered && die->ExpBalance() >= price);
}

void TreeDieSide::Click() {
    const auto payment = UpgradePayData::Calculate(*die, dieTier);
    if (die->ExpBalance() >= payment.requiredExp)
        Upgrade(payment);
}

void TreeDieSide::Upgrade(const UpgradePayData& payment) {
    die->DebitExp(payment.dieExpToUse);
    die->UnlockSide(sideContent.dieTier, static_cast<int>(sideContent.dieSideID));
    Refresh();
    if (auto* window = GetNode().GetInParents<DieInfoUI>())
        window->RefreshDieName();
    if (DiceScreenUI::HasInstance())
        DiceScreenUI::Instance()->SortDieList();
    // Raised last, so that listeners find the experience spent and the side unlocked.
    OnUpgrade.Raise();
}

} // namespace Kestrun
