/*
 * Runs one cell of the grid: a face of a die at one tier, with the line to the cell below. Init
 * fills the cell, while SetEmpty leaves it without a die, as a mere stretch of line for the cells
 * above. The cells of a face are chained downward through prev, which has to be set before
 * Refresh, as SetLine passes its state along it. TryBuy makes the upgrade and then starts an
 * animation over the same chain, which OnUpdate carries on.
 */
#include "screens/dice/grid/DieGridSide.h"

#include "data/dice/DieManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/grid/DieGridDetails.h"
#include "screens/dice/sides/DieSideView.h"
#include "ui/widgets/GrayableGraphic.h"

#include <algorithm>

namespace Kestrun {

DieGridSide::UpgradePayData DieGridSide::UpgradePayData::Calculate(const Die& die, int dieTier, bool isTutorial) {
    // With a balance of 30 and a need of 50 this gives 50 and 30. TryBuy refuses such a payment,
    // so what it does spend is the full price, or nothing in a tutorial.
    const int required = isTutorial ? 0 : die.TierSideUpgradeRequiredExp(dieTier);
    return {required, std::min(die.ExpBalance(), required)};
}

void DieGridSide::OnEnable() {
    subscriptions += DieGridDetails::FocusChangedEvent.Subscribe([this] { RefreshFocus(); });
}

void DieGridSide::Init(Die& shownDie, const Die::Side& side, int tier) {
    die = shownDie;
    sideContent = side;
    dieTier = tier;
    Refresh();
}

void DieGridSide::SetEmpty() {
    die = nullptr;
    for (const auto& group : {dieGroup, numberGroup, buyGroup, lineGroup})
        group->SetActive(false);
    lineFill->SetColor(lineInactive);
    // SetLine only ever turns this on, so without the reset a line filled for one die would stay
    // filled for the next.
    lineFilled = false;
}

void DieGridSide::Refresh() {
    if (!die)
        return;
    RefreshFocus();

    const bool unlocked = die->IsSideUnlocked(dieTier, Face());
    dieGroup->SetActive(true);
    sideView->SetDieSide(*die, sideContent);
    sideView->SetGrayedOut(!unlocked);

    const bool replaced = dieTier < die->GetHighestUnlockedTier(Face());
    oldGroup->SetActive(replaced);
    sideView->SetOld(replaced);
    detailsButton->SetInteractable(!replaced);

    // Only the lowest cell of a chain shows the number.
    numberGroup->SetActive(!prev);
    numberLabel->SetText(fmt::format("No. {}", sideContent.dieSideID));
    SetLine(unlocked, die->DieType());

    buyGroup->SetActive(!unlocked);
    if (!unlocked)
        RefreshPrice();
}

void DieGridSide::RefreshPrice() {
    const int price = UpgradePayData::Calculate(*die, dieTier, isTutorial).requiredExp;
    buyLabel->SetText(fmt::format("<sprite name=xp_icon> {}", price));
    // The sides of one face are bought from the bottom up.
    const bool offered = die->IsTierUnlocked(dieTier) && die->GetLowestLockedTier(Face()) == dieTier;
    // With a face owned up to tier 2, only tier 3 is offered, and only if that tier is unlocked
    // and can be paid for.
    SetButtonInteractable(*buyButton, isTutorial || (offered && die->ExpBalance() >= price));
}

void DieGridSide::RefreshFocus() {
    focusGroup->SetActive(DieGridDetails::FocusedSide() == this);
}

void DieGridSide::SetLine(bool active, DieType dieType) {
    if (!prev)
        return;
    lineGroup->SetActive(true);
    // A filled cell fills every line below it, and a locked one does not empty them, so the result
    // does not depend on the order in which the cells are refreshed.
    lineFilled = lineFilled || active;
    lineFill->SetColor(lineActive.at(static_cast<std::size_t>(dieType)));
    lineFill->SetFillAmount(lineFilled ? 1.f : 0.f);
    prev->SetLine(lineFilled, dieType);
}

void DieGridSide::SeeDetails() {
    if (showDetails)
        showDetails(*this);
}

void DieGridSide::TryBuy() {
    const auto payment = UpgradePayData::Calculate(*die, dieTier, isTutorial);
    if (die->ExpBalance() < payment.requiredExp)
        return;
    DieManager::Instance()->UpgradeSide(*die, sideContent, payment.dieExpToUse);
    // Comes after the upgrade, so that a redraw set off by it cannot fill the lines that are
    // emptied here.
    StartLineAnimation();
    SideAnimEvent.Raise(*this);
}

void DieGridSide::StartLineAnimation() {
    animLinks = {*this};
    // Empty cells in between join in, so the line runs unbroken; the first cell with a visible
    // face ends it, as its own line leads further down.
    for (auto below = prev; below && !below->dieGroup->IsActiveSelf(); below = below->prev)
        animLinks.push_back(below);
    anim = static_cast<float>(animLinks.size());
    for (const auto& link : animLinks)
        link->lineFill->SetFillAmount(0.f);
}

void DieGridSide::OnUpdate() {
    // However many links there are, they fill in the same time.
    constexpr float FillsPerSecond = 1.2f;
    if (anim <= 0.f)
        return;
    // Runs from the number of links down to nought in about 0.83 seconds. The last link is the
    // lowest and fills first: with three links and 1.5 left, the lowest has passed 1, the middle
    // one is at 0.5 and the top one is still below 0.
    anim = std::max(0.f, anim - Time::DeltaTime() * static_cast<float>(animLinks.size()) * FillsPerSecond);
    for (std::size_t index = 0; index < animLinks.size(); ++index)
        animLinks[index]->lineFill->SetFillAmount(static_cast<float>(index + 1) - anim);
}

} // namespace Kestrun
