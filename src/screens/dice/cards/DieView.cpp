/*
 * Fills a card from the die assigned to it. SetDie stores the die and Refresh draws everything
 * from it, again after any side or tier upgrade while the card is enabled. The tutorial's lock is
 * a state of its own, which Refresh leaves alone.
 */
#include "screens/dice/cards/DieView.h"

#include "content/assets/AssetsDice.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/cards/ShardsBar.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

namespace {

void Pulse(PulsatingUIElement& indicator, bool on) {
    if (on)
        indicator.ActivateIn();
    else
        indicator.Deactivate();
}

} // namespace

void DieView::OnEnable() {
    subscriptions += DieManager::DieTierUpgradeEvent.Subscribe([this] { Refresh(); });
    subscriptions += DieManager::DieSideUpgradeEvent.Subscribe([this] { Refresh(); });
}

void DieView::SetDie(Die& die) {
    assignedDie = die;
    Refresh();
}

// Goes round Refresh, so the level, the badges and the look of an unowned die stay as they were. A
// later Refresh, such as one after an upgrade, replaces the given fill with the die's own.
void DieView::SetDie(Die& die, float overrideBarProgress) {
    assignedDie = die;
    ShowPictureAndName();
    shardsBar->SetFill(overrideBarProgress);
}

void DieView::Refresh() {
    // An upgrade event can reach an enabled card that has no die yet.
    if (!assignedDie)
        return;
    const Die& die = *assignedDie;
    ShowPictureAndName();
    shardsBar->SetDie(die);
    ShowOwned(die.IsUnlocked());
    Pulse(*indicatorSide, DieManager::Instance()->IsDieUpgradeAvailable(die));
    Pulse(*indicatorTier, die.CanUnlockNextTier());
    lvlLabel->SetText(fmt::format("LVL. {}", die.Tier()));
}

void DieView::ShowPictureAndName() {
    itemIcon->SetSprite(assignedDie->DieContent().dieIconSprite);
    itemName->SetText(assignedDie->NameTranslation());
    // Without art the background keeps the sprite it had, and the rest of the card is still drawn.
    if (const auto* art = AssetsDice::Instance().GetDieAsset(assignedDie->DieType()))
        itemBackground->SetSprite(art->uiBackground2);
    else
        Log::Error("The type of die {} has no art", assignedDie->DieID());
}

void DieView::ShowOwned(bool owned) {
    background->SetSprite(owned ? unlockedSprite : lockedSprite);
    lockGroup->SetActive(!owned);
    lockedLvlBg->SetActive(!owned);
    itemIconGrayable->SetGrayedOut(!owned);
    itemBackgroundGrayable->SetGrayedOut(!owned);
}

// Not about ownership, which ShowOwned marks with the padlock and grey: this veils the card and
// stops its taps.
void DieView::SetLocked(bool locked) {
    lockImage->SetActive(locked);
    button->SetInteractable(!locked);
}

} // namespace Kestrun
