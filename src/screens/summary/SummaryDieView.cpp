/*
 * Shows a die with its experience as it stood before a gain, then counts the gain in and pops up
 * the upgrade mark when the cost is reached.
 */
#include "screens/summary/SummaryDieView.h"

#include "data/dice/Die.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/rewards/ItemView.h"

namespace Kestrun {

namespace {

constexpr float IndicatorPopSeconds = 0.2f;

} // namespace

void SummaryDieView::Show(Die& die, int pendingExp) {
    // With a balance of 120 and 30 pending it shows 90, and `CountUp(30)` then ends on 120.
    const int exp = die.ExpBalance() - pendingExp;
    requiredExp = die.GetCheapestUpgradeCost();
    tile->SetDie(die);
    ShowExp(exp);
    expIndicator->SetActive(exp >= requiredExp);
}

Routine SummaryDieView::CountUpRoutine(int gainedExp) {
    // Meant: it counts up to the balance of this moment, even if a side is bought meanwhile.
    const int total = tile->ShownDie()->ExpBalance();
    // A gain of 0 ends at once, without waiting a frame.
    for (int exp = total - gainedExp; exp < total;) {
        co_await NextFrame();
        ShowExp(++exp);
        // The active check lets the pop play once, not on each later point.
        if (!expIndicator->IsActiveSelf() && exp >= requiredExp) {
            expIndicator->SetActive(true);
            expIndicator->SetScale(0.f);
            Tween::Scale(expIndicator, 1.f, IndicatorPopSeconds);
        }
    }
}

void SummaryDieView::ShowExp(int exp) {
    expLabel->SetText(fmt::format("<sprite name=xp_icon> {}", exp));
}

} // namespace Kestrun
